#pragma once
// What the entity manager asks of the cursor: the cursor kind over what lies under the pointer, and the
// click penalty that punishes random clicking. The cursor manager implements it; without one (tests, a
// level made before cursors exist) the manager uses this do-nothing base.

class hxIEntity;

class hxICursorControl {
  public:
    // The cursor kind that means "click penalty": clicks then count as missed.
    static constexpr int kPenaltyKind = 5;

    virtual ~hxICursorControl() = default;

    // click penalty, in this order in every update of the entity manager, and a missed click
    virtual void RegisterMissedClick() {}
    virtual void DecayClicks() {}
    virtual void UpdateScreenCrack() {}
    virtual void ShakeCursor() {}

    // cursor kind
    // The kind and roll-over text for the entity under the pointer; the default cursor for none.
    virtual void ShowEntityCursor(hxIEntity* entity) {}
    // The cursor of a full hand (kind 4).
    virtual void ShowHeldCursor() {}
    // The default cursor (kind 0).
    virtual void ResetCursor() {}
    // The roll-over name of an inventory item under the pointer.
    virtual void ShowItemRollOver(hxIEntity& item) {}
    virtual int GetCursorKind() const { return 0; }
};
