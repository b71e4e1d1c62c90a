#pragma once
// Opens a web page when its entity is collected. The address is the scene parameter named by the entity's
// name after its first "-"; only http:// and https:// addresses are opened, through the platform.

#include <string>

#include "entity/hxIComponent.h"
#include "entity/hxTypeHash.h"

class hxCWebPageComponent : public hxIComponent {
  public:
    static constexpr const char* kTypeName = "hxCWebPageComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    explicit hxCWebPageComponent(hxIEntity* owner) : hxIComponent(owner) {}

    // component slots
    void InitLua(const hxCAttributeSet& parameters) override;
    // the address
    void Save(hxCSaveText& text) override;
    void Load(hxCSaveText& text) override;
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // Opens the address through the platform; false (with a diagnostic) for anything but http(s).
    bool OpenPage() const;
    const std::string& GetAddress() const { return address; }
    // Whether an address may be opened: it starts with "http://" or "https://" and has no control characters.
    static bool IsWebAddress(const std::string& candidate);

  private:
    std::string address; // the web address
};
