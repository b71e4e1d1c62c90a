#pragma once
// A flashback text ("TXT-" layers): whenever the entity's group is shown, a text panel shows the layer's
// text and its spoken line plays. The scene's parameters "TXT" and "TXTName" name the panel's layout and
// its window.

#include <string>

#include "entity/hxISceneComponent.h"
#include "entity/hxTypeHash.h"

class hxCTextComponent : public hxISceneComponent {
  public:
    static constexpr const char* kTypeName = "hxCTextComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    explicit hxCTextComponent(hxIEntity* owner) : hxISceneComponent(owner) {}
    // Closes the panel's window, if it is open.
    ~hxCTextComponent() override;

    // component slots
    // layout := parameter "TXT", window name := parameter "TXTName"
    void InitLua(const hxCAttributeSet& parameters) override;
    // the layout, then the window name
    void Save(hxCSaveText& text) override;
    void Load(hxCSaveText& text) override;
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // scene slots
    // Always false, so the text shows again every time the group is entered.
    bool IsInScene() override { return false; }
    void RemoveFromScene() override {}
    // Shows the text: the spoken line stops, the panel opens (unless it is open), its text box gets the
    // layer's text and the layer's spoken line plays.
    void AddToScene() override;

    const std::string& GetLayout() const { return layout; }
    const std::string& GetWindowName() const { return windowName; }

    static constexpr const char* kLayoutParameter = "TXT";
    static constexpr const char* kWindowNameParameter = "TXTName";
    static constexpr const char* kTextBoxName = "flashBackPanelText";
    static constexpr const char* kTextKeyFormat = "text-%s";
    static constexpr const char* kSpeechFormat = "audio/speech/%s.ogg";

  private:
    std::string layout;     // layout file of the text panel
    std::string windowName; // name of the panel's window
};
