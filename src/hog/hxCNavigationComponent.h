#pragma once
// A navigation area ("NAVN-", "NAVS-", ... "NAVIN-" layers): a click takes the player to another scene.
// The target comes from the level's parameters, keyed by the entity's name, and may name act variants
// ("mill-1ACT01-XACT02"); a name holding "-+-" also advances the act when used.

#include <string>

#include "entity/hxIMouseOverComponent.h"
#include "entity/hxTypeHash.h"

class hxCNavigationComponent : public hxIMouseOverComponent {
  public:
    static constexpr const char* kTypeName = "hxCNavigationComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }
    // directions, also the cursor's variant
    enum Direction { kNorth, kNorthEast, kEast, kSouthEast, kSouth, kSouthWest, kWest, kNorthWest, kIn };
    // The name marker of an area that advances the act.
    static constexpr const char* kAdvanceMarker = "-+-";

    explicit hxCNavigationComponent(hxIEntity* owner) : hxIMouseOverComponent(owner) {}

    // component slots
    // Target, direction and advance from the parameters and the entity's name.
    void InitLua(const hxCAttributeSet& parameters) override;
    // Target, direction, advance; Load reads them back.
    void Save(hxCSaveText& text) override;
    void Load(hxCSaveText& text) override;
    // A copy of the target only.
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // The scene to load for the act (act 0: the map's question "where does it lead at all").
    std::string ResolveTarget(uint32_t act) const;
    static std::string ResolveTarget(const std::string& target, uint32_t act);
    // The direction the letters after "NAV" in the name's prefix give.
    static int ReadDirection(const std::string& name);

    const std::string& GetTarget() const { return target; }
    void SetTarget(const std::string& newTarget) { target = newTarget; }
    int GetDirection() const { return direction; }
    bool IsAdvance() const { return advance; }

  private:
    int direction = kSouth; // the cursor's variant
    std::string target;     // the scene reached, possibly with act variants
    bool advance = false;   // using the area increments the act number
};
