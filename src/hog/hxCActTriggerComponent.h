#pragma once
// Ties an entity to the acts in which it takes part. The act value is a list of act numbers separated by
// "-", each optionally written with "ACT" in front ("2", "ACT3", "2-ACT4-5"). An empty act value means no
// restriction for showing the entity, but such an entity never counts as unfinished.

#include <string>

#include "entity/hxIComponent.h"
#include "entity/hxTypeHash.h"

class hxCAttributeSet;

class hxCActTriggerComponent : public hxIComponent {
  public:
    static constexpr const char* kTypeName = "hxCActTriggerComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }
    // The entity attribute (not kept) through which entity set-up hands over the act value of the layer
    // name's "ACT" marker.
    static constexpr const char* kLayerActAttribute = "layerActValue";

    explicit hxCActTriggerComponent(hxIEntity* owner) : hxIComponent(owner) {}

    // component slots
    // Takes the layer name's act value when it has none yet.
    void Init() override;
    // The act value and "\n"; Load reads that line back.
    void Save(hxCSaveText& text) override;
    void Load(hxCSaveText& text) override;
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }
    // When the act value is empty: the table's value for the entity's name after its last "-". Nothing in
    // the game calls it; kept for content tools.
    void SetActFromParameters(const hxCAttributeSet& parameters);

    // act value
    const std::string& GetActValue() const { return actValue; }
    void SetActValue(const std::string& value) { actValue = value; }

    // act rules
    // True when one element of actValue names act; an element without digits reads as act 0.
    static bool Accepts(const std::string& actValue, int act);
    // True without an act trigger, with an empty act value, or when the act value accepts act.
    static bool IsActiveForAct(const hxIEntity& entity, int act);
    // True when the entity has an act trigger whose non-empty act value does not accept act.
    static bool IsExcludedFromAct(const hxIEntity& entity, int act);
    // At a fresh start, after InitLua: the parameter named by the entity's name when it begins with "ACT",
    // else for a candidate the parameter "randomListSUB<groupId>", becomes the act value of a new trigger.
    static void AttachActTriggerFromParameters(hxIEntity& entity, const hxCAttributeSet& parameters,
                                               int groupId);

  private:
    std::string actValue; // "-"-separated act numbers; empty at first
};
