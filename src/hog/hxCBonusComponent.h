#pragma once
// Marks a bonus item: a collectable that is not on the find list but earns points on the item panel. The
// collect step hands a collected bonus item to the bonus collection action, which the title installs.

#include <memory>
#include <string>

#include "entity/hxIComponent.h"
#include "entity/hxTypeHash.h"

class hxCBonusComponent : public hxIComponent {
  public:
    static constexpr const char* kTypeName = "hxCBonusComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    // What happens when a bonus item is collected; one is installed at a time.
    struct FncCollectionAction {
        virtual ~FncCollectionAction() = default;
        virtual void operator()(hxIEntity& collected) = 0;
    };
    // Installing destroys the action held before.
    static void InstallCollectionAction(std::unique_ptr<FncCollectionAction> action);
    // Empties the slot when it still holds that action.
    static void ReleaseCollectionAction(const FncCollectionAction* action);
    static FncCollectionAction* GetCollectionAction();
    // Runs the installed action, if any.
    static void RunCollectionAction(hxIEntity& collected);

    explicit hxCBonusComponent(hxIEntity* owner) : hxIComponent(owner) {}

    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }
};
