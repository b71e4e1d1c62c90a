#pragma once
// What an entity's animation and particle components share: the file found beside the scene, whether what
// it shows is active, and the sprite (of type Sprite) made from the file at Init. The sprite leaves the
// scene with the component.

#include <memory>
#include <string>

#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEffectFileComponent.h"
#include "entity/hxIEntity.h"
#include "platform/hxCFileRT.h"

template <class Sprite> class hxCEffectFileComponent : public hxIEffectFileComponent {
  public:
    using hxIEffectFileComponent::hxIEffectFileComponent;
    ~hxCEffectFileComponent() override {
        if (shown)
            shown->RemoveFromScene();
    }

    // component slots
    void PostLoad() override { Init(); }
    // active ("1"/"0"), then the file
    void Save(hxCSaveText& text) override {
        text.WriteBool(active);
        text.WriteLine(file);
    }
    void Load(hxCSaveText& text) override {
        active = text.ReadBool();
        file = std::string(text.TakeLine());
    }

    // scene slots
    bool IsInScene() override { return shown && shown->IsInScene(); }
    // Only an active component with something made from its file shows.
    void AddToScene() override {
        if (shown && active)
            shown->AddToGuiScene();
    }

    // file and state
    void SetFile(const std::string& path) override { file = path; }
    const std::string& GetFile() const { return file; }
    void SetActive(bool on) override { active = on; }
    bool IsActive() const override { return active; }
    bool HasContent() const override { return shown != nullptr; }

  protected:
    // Init's part: when the file exists, what is shown is replaced by make(file), put at the entity's sprite
    // position; false when there is no file.
    template <class Make> bool MakeFromFile(Make make) {
        if (file.empty() || !FileExists(file, false))
            return false;
        if (shown)
            shown->RemoveFromScene();
        shown = make(file);
        if (auto* sprite = owner->GetComponent<hxCSpriteComponent>())
            shown->SetPosition(sprite->GetPosition());
        return true;
    }

    bool active = false;           // shown when the entity's group is shown
    std::shared_ptr<Sprite> shown; // none until Init finds the file
    std::string file;              // the file found beside the scene
};
