#pragma once
// The mouse pointer: one picture per cursor kind, shown as a software cursor (an animated sprite drawn over
// everything, the custom cursor of the options) or as a hardware cursor (the operating system's pointer).

#include "platform/hxIPlatform.h"

// Cursor kinds: indexes into the cursor pictures, loaded in this order.
enum hxECursorKind : unsigned {
    kCursorDefault = 0,
    kCursorInvestigate = 1, // sub-scene areas, hot spots
    kCursorCollect = 2,     // inventory items lying in the scene
    kCursorInfo = 3,        // locks, hint spots
    kCursorHold = 4,        // an item is held
    kCursorCrazy = 5,       // the penalty cursor of careless clicking
    kCursorSkill = 6,       // roulette items
    kCursorNorth = 7,       // 7 to 14: navigation arrows, north clockwise to north-west
    kCursorSouth = 11,
    kCursorInto = 15, // navigation "IN"
    kCursorKindCount = 16,
};

class hxICursor {
  public:
    virtual ~hxICursor() = default;
    // Loads the software pictures, then the hardware pictures with their hot spots.
    virtual void LoadCursors() = 0;
    // Shows kind + variant (a navigation arrow is kind 7 with the direction as variant).
    virtual void SetKind(unsigned kind, unsigned variant) = 0;
    virtual void SetPosition(hxSPoint point) = 0;
    // In software mode the system pointer comes back (the pointer left the window).
    virtual void ShowSystemPointer() = 0;
    virtual unsigned GetKind() = 0;
    virtual void Update(int elapsedMs) = 0;
    virtual void Draw() = 0;
    virtual void SetSoftwareMode(bool on) = 0;
};
