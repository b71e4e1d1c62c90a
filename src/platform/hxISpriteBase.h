#pragma once
// What every drawable kind shares: position (the centre, screen pixels), layer, colour, visibility and
// membership of a scene.

#include <memory>

#include "platform/hxIColour.h"
#include "platform/hxIPlatform.h"

class hxISpriteBase {
  public:
    // size, layer and placement
    virtual void SetScale(float scale) = 0;
    virtual int GetHeight() = 0;
    virtual int GetWidth() = 0;
    virtual int GetLayer() = 0;
    virtual void SetLayer(int layer) = 0;
    virtual void SetPosition(hxSPoint point) = 0;
    virtual hxSPoint GetPosition() = 0;
    // appearance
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
    // unused slots with fixed defaults
    virtual void Reserved15() {}
    virtual bool Reserved16() { return false; }
    virtual void Reserved17(int) {}
    virtual float Reserved18() { return 0.0f; }
    virtual ~hxISpriteBase() = default;
};
