#pragma once
// A check box ("CheckBox"): toggles a bool that a menu binds to it, with four images (off and on, each
// plain and with the pointer over it) and a label that may carry an & shortcut marker.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gui/hxIKeyListener.h"
#include "gui/hxIWindowElement.h"

class hxISprite;
class hxITextSprite;

class hxCCheckBox : public hxIWindowElement, public hxIKeyListener {
  public:
    enum Image { kOff = 0, kOffOver = 1, kOn = 2, kOnOver = 3 };

    hxCCheckBox(hxCWindow* parent, bool modal);
    ~hxCCheckBox() override;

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
    // Binds the bool the box shows and toggles.
    virtual void BindValue(bool* boundValue);
    // Flips the value, runs the action, shows the new value.
    virtual void Toggle();
    bool GetValue() const { return value != nullptr && *value; }
    bool IsBound() const { return value != nullptr; }

    // keys
    bool OnKeyDown(int key) override;
    uint8_t GetShortcutKey() const { return shortcutKey; }
    std::string GetLabelText() const { return labelText; }
    const std::shared_ptr<hxISprite>& GetImage(int image) const { return sprites[image]; }

    static const char* const kTypeName;

  protected:
    // Shows exactly one image: the plain or the over image of the current value.
    void ShowValue(bool over);
    bool HitTest(const hxSPoint& point);

    std::array<std::shared_ptr<hxISprite>, 4> sprites; // off, off-over, on, on-over
    bool pressed = false;                              // pointer went down on it and not released
    bool* value = nullptr;                             // owned elsewhere; none until bound
    std::shared_ptr<hxITextSprite> labelSprite;        // none without a sprite source
    uint8_t shortcutKey = 0;                           // key that toggles it, 0 = none
    int labelOffsetX = 0;                              // label centre relative to the box centre, pixels
    int labelOffsetY = 0;
    std::string labelText; // the text given to the label sprite
};
