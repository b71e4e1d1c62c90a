#pragma once
// A horizontal slider ("Slider") that edits a number from 0 to 1: a bar with end caps outside the track and
// a knob the player drags. The menu binds the value (a float it owns) and attaches the action that runs
// when a drag ends. Once grabbed, the knob follows the pointer's x anywhere on the screen.

#include <cstdint>
#include <memory>
#include <string>

#include "gui/hxIWindowElement.h"

class hxISprite;
class hxITextSprite;

class hxCSlider : public hxIWindowElement {
  public:
    hxCSlider(hxCWindow* parent, bool modal);
    ~hxCSlider() override;

    // window
    void RemoveFromScene() override;
    void AddToScene() override;
    void SyncSprites() override;
    void MoveTo(const hxSPoint& point) override;
    bool OnMouseDown(const hxSPoint& point) override;
    bool OnMouseMove(const hxSPoint& point) override;
    bool OnMouseUp(const hxSPoint& point) override;
    void ReadAttributes(const hxCAttributeSet& attributes) override;
    void SetPosition(const hxSPoint& point) override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kTypeName; }

    // value
    // Binds the menu's value (0.0 to 1.0, not owned) and puts the knob where it says.
    void BindValue(float* value);
    bool IsDragging() const { return dragging; }
    int GetKnobX() const { return knobX; }
    int GetTrackWidth() const { return trackWidth; }
    int GetLeftEnd() const { return leftEnd; }

    // sprites, for tests and menus
    const std::shared_ptr<hxISprite>& GetKnobSprite() const { return knob; }
    const std::shared_ptr<hxISprite>& GetKnobActiveSprite() const { return knobActive; }
    const std::shared_ptr<hxISprite>& GetBarLeftSprite() const { return barLeft; }
    const std::shared_ptr<hxISprite>& GetBarMiddleSprite() const { return barMiddle; }
    const std::shared_ptr<hxISprite>& GetBarRightSprite() const { return barRight; }
    const std::shared_ptr<hxITextSprite>& GetLabel() const { return label; }

    static const char* const kTypeName;

  private:
    // Places bar, caps, label and (with a bound value) the knob around the centre point.
    void Relayout(const hxSPoint& point);
    // The knob follows the pointer from where the drag started, clamped to the track; the value follows.
    void DragTo(const hxSPoint& point);
    // Both knob sprites to (knob x, knob y); active shows the knob-active image instead of the knob.
    void ShowKnob(bool active);

    std::shared_ptr<hxISprite> barMiddle;  // stretched to the track width
    std::shared_ptr<hxISprite> barLeft;    // end cap left of the track
    std::shared_ptr<hxISprite> barRight;   // end cap right of the track
    std::shared_ptr<hxISprite> knob;       // shown while idle
    std::shared_ptr<hxISprite> knobActive; // shown while dragged
    bool dragging = false;                 // pressed on the knob and not yet released
    std::shared_ptr<hxITextSprite> label;  // the slider's caption
    int trackWidth = 0;                    // length of the track, pixels
    int knobY = 0;                         // screen pixels
    int knobX = 0;                         // screen pixels
    int leftEnd = 0;                       // x of the track's left end, screen pixels
    int labelOffsetX = 0;                  // label centre relative to the slider centre, pixels
    int labelOffsetY = 0;                  // pixels
    int grabPointerX = 0;                  // pointer x when the drag started
    int grabKnobX = 0;                     // knob x when the drag started
    float* value = nullptr;                // the menu's value, 0.0 to 1.0; not owned; none until bound
};
