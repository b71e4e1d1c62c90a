#pragma once
// What every kind of sprite shares: position, layer, colour, visibility and membership of the GUI scene.
// Sprites are handed around by shared pointer.

#include <memory>

#include "platform/hxIPlatform.h"

class hxIColour;

class hxISpriteBase {
  public:
    // size and transform
    virtual void SetScale(float scale) = 0;
    virtual int GetHeight() = 0; // pixels
    virtual int GetWidth() = 0;  // pixels
    // layer and position
    virtual int GetLayer() = 0;
    virtual void SetLayer(int layer) = 0;
    virtual void SetPosition(const hxSPoint& point) = 0; // centre, screen pixels
    virtual hxSPoint GetPosition() = 0;
    // look
    virtual void SetColour(const std::shared_ptr<hxIColour>& colour) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() = 0;
    // scene membership
    virtual bool IsInScene() = 0;
    virtual void RemoveFromScene() = 0;
    virtual void AddToGuiScene() = 0;
    // per frame
    virtual void Update(int elapsedMs) = 0;
    virtual void DrawNow() = 0;
    virtual void Reserved15() {}
    virtual bool Reserved16() { return false; }
    virtual void Reserved17(int) {}
    virtual float Reserved18() { return 0.0f; }
    virtual ~hxISpriteBase() = default;
};
