#pragma once
// The engine's drawing tree. A sprite is a node with a parent, a layer, a visibility flag, a 2D transform
// composed with its parent's, a tint and opacity, and optionally an image (a texture with a source rectangle)
// drawn centred on the node's origin. Children are kept sorted by ascending layer (stable: equal layers in
// order of addition). Drawing a node draws its children with a negative layer, then its own image, then the
// other children; an invisible node is skipped with all its children.

#include <memory>
#include <vector>

#include "engine/TTexture.h"

namespace RT50 {

// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct TTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    // this transform applied after inner (first inner, then this)
    TTransform operator*(const TTransform& inner) const;
    static TTransform Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static TTransform Rotation(float radians);
    static TTransform Scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
};

struct TColour {
    float red = 1, green = 1, blue = 1, alpha = 1; // 0.0 to 1.0 each
};

// How a sprite's image is combined with what is below it.
enum TDrawMode : int {
    kDrawBlend = 0,  // alpha blending (the default)
    kDrawAdd = 1,    // additive: lights up what is below
    kDrawOpaque = 2, // copies the image, alpha included, without blending
};

class TSprite : public std::enable_shared_from_this<TSprite> {
  public:
    explicit TSprite(int layer = 0);
    virtual ~TSprite();
    TSprite(const TSprite&) = delete;
    TSprite& operator=(const TSprite&) = delete;

    // tree
    // Adds child (first removing it from any other parent) after the children of its layer.
    void AddChild(const std::shared_ptr<TSprite>& child);
    // Detaches child if it is one of this node's children; nothing otherwise.
    void RemoveChild(TSprite* child);
    TSprite* GetParent() const { return parent; }
    const std::vector<std::shared_ptr<TSprite>>& GetChildren() const { return children; }

    // layer and visibility
    int GetLayer() const { return layer; }
    // Re-sorts the parent's children when the layer changes.
    void SetLayer(int newLayer);
    bool IsVisible() const { return visible; }
    void SetVisible(bool shown) { visible = shown; }

    // transform (composed with the parent's when drawn)
    void ResetTransform() { transform = TTransform(); }
    void Translate(float x, float y) { transform = transform * TTransform::Translation(x, y); }
    void Rotate(float radians) { transform = transform * TTransform::Rotation(radians); }
    void Scale(float x, float y) { transform = transform * TTransform::Scaling(x, y); }
    // Replaces only the translation.
    void SetPosition(float x, float y) {
        transform.tx = x;
        transform.ty = y;
    }
    float GetX() const { return transform.tx; }
    float GetY() const { return transform.ty; }
    const TTransform& GetTransform() const { return transform; }
    void SetTransform(const TTransform& newTransform) { transform = newTransform; }

    // appearance
    void SetTint(const TColour& colour) { tint = colour; }
    const TColour& GetTint() const { return tint; }
    void SetOpacity(float value) { opacity = value; }
    float GetOpacity() const { return opacity; }
    void SetDrawMode(int mode) { drawMode = mode; }
    int GetDrawMode() const { return drawMode; }

    // image
    // Shows texture (none: no image); the source rectangle becomes the whole texture.
    void SetTexture(const std::shared_ptr<TTexture>& texture);
    const std::shared_ptr<TTexture>& GetTexture() const { return image; }
    // Draws only the region (x, y, width, height) of the texture, centred on the origin.
    void SetSourceRect(int x, int y, int width, int height);
    int GetImageWidth() const { return sourceWidth; }
    int GetImageHeight() const { return sourceHeight; }

    // drawing
    // Draws this node and, while depth is not 0, its children with depth - 1 (-1: no limit).
    void Draw(const TTransform& parentTransform, int depth);

  protected:
    // Draws the node's own content with its world transform (the image; text sprites draw their text).
    virtual void DrawContent(const TTransform& world);

  private:
    void SortChildren();

    TSprite* parent = nullptr;                      // back reference, not owned
    std::vector<std::shared_ptr<TSprite>> children; // sorted by ascending layer, stable
    int layer = 0;
    bool visible = true;
    TTransform transform; // local to the parent, screen pixels and radians
    TColour tint;         // multiplies the image's red, green and blue (its alpha is not used for images)
    float opacity = 1.0f; // multiplies the image's alpha
    int drawMode = kDrawBlend;
    std::shared_ptr<TTexture> image; // none: the node draws no image
    int sourceX = 0, sourceY = 0;    // source rectangle in texture pixels
    int sourceWidth = 0, sourceHeight = 0;
};

namespace Internal {
// Draws a rectangle of a texture mapped onto the quad (0,0)-(width,height) under world (the view offset is
// added here). Axis-aligned quads go through a plain copy, any other through exact triangle geometry.
void DrawTextureQuad(struct SDL_Texture* texture, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                     float left, float top, float width, float height, const TTransform& world,
                     const TColour& colour, int drawMode);
} // namespace Internal

} // namespace RT50
