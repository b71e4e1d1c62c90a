#pragma once
// The level's view of the current scene group: the part of the group's picture shown on the screen, moved
// by the pan keys and narrowed or widened by the zoom keys. It yields the scale and offset with which every
// sprite of the scene is drawn.

class hxCLevelView {
  public:
    static constexpr float kPanPixelsPerSecond = 1536.0f;

    // The view of a group whose first sprite (its background) is sceneWidth x sceneHeight pixels centred at
    // (centreX, centreY): the whole picture, unscaled.
    void Reset(int sceneWidth, int sceneHeight, int centreX, int centreY);

    // Moves and zooms the view by the rates (each -1 to 1) over elapsedMs of update time. Zooming keeps the
    // view centred, within the screen and the scene, and keeps the picture's proportions.
    void Update(int elapsedMs, float zoomRate, float panRateX, float panRateY, int screenWidth,
                int screenHeight);

    // The scale and offset that show the view: a scene point p is drawn at p * scale + offset. The left and
    // top edges are first held inside the scene. A scene narrower than the screen is shown unscaled.
    void Apply(int screenWidth);

    float GetScale() const { return scale; }
    float GetOffsetX() const { return offsetX; }
    float GetOffsetY() const { return offsetY; }
    float GetLeft() const { return left; }
    float GetTop() const { return top; }
    float GetWidth() const { return width; }

  private:
    float left = 0.0f;        // scene pixels: the view's left edge
    float top = 0.0f;         // scene pixels: the view's top edge
    float width = 0.0f;       // scene pixels shown across
    float height = 0.0f;      // scene pixels shown down
    float minimumLeft = 0.0f; // the scene picture's left edge
    float minimumTop = 0.0f;  // the scene picture's top edge
    float sceneWidth = 0.0f;  // the scene picture's size, pixels
    float sceneHeight = 0.0f;
    float scale = 1.0f;   // screen pixels per scene pixel
    float offsetX = 0.0f; // screen pixels
    float offsetY = 0.0f;
};
