#pragma once
// The collection action of one kind of collectable: what happens when such an item is collected. The title
// installs one action at a time; the component's kind runs it. Component names the kind, so each kind has its
// own slot and its own action type.

#include <memory>

class hxIEntity;

template <class Component> class hxCCollectionActionSlot {
  public:
    struct FncCollectionAction {
        virtual ~FncCollectionAction() = default;
        virtual void operator()(hxIEntity& collected) = 0;
    };
    // Installing destroys the action held before.
    static void InstallCollectionAction(std::unique_ptr<FncCollectionAction> action) {
        Slot() = std::move(action);
    }
    // Empties the slot when it still holds that action.
    static void ReleaseCollectionAction(const FncCollectionAction* action) {
        if (Slot().get() == action)
            Slot().reset();
    }
    static FncCollectionAction* GetCollectionAction() { return Slot().get(); }
    // Runs the installed action, if any.
    static void RunCollectionAction(hxIEntity& collected) {
        if (FncCollectionAction* action = Slot().get())
            (*action)(collected);
    }

  private:
    static std::unique_ptr<FncCollectionAction>& Slot() {
        static std::unique_ptr<FncCollectionAction> slot;
        return slot;
    }
};
