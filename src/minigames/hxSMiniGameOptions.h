#pragma once
// The level's mini-game options, read from its parameters on every start and handed to the pieces through
// SetOptions. Jigsaw pieces read the first three, join-the-dots pieces the last two.

struct hxSMiniGameOptions {
    bool ordered = false;      // "JIGOrdered": jigsaw pieces go in their list's order
    bool layerOrdered = false; // "JIGLayerOrdered": a dropped jigsaw piece goes back to its drawing place
    bool fullReset = false;    // "FullReset": a mistake undoes the whole puzzle
    bool tipReset = false;     // "JTDTipReset"
};
