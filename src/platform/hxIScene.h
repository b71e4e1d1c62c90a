#pragma once
// The root of a drawing tree. The GUI scene is the one scene of the program; sprites join it through their
// own AddToGuiScene.

class hxIScene {
  public:
    virtual void Update(int elapsedMs) {}
    virtual void Draw() {}
    virtual ~hxIScene() = default;
};
