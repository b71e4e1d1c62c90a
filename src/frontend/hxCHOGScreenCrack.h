#pragma once
// The cracked-glass overlay ("hxCHOGScreenCrack", window "ScreenCrackWindow") the cursor manager opens when
// the player clicks on nothing too often too quickly. It is modal, so it swallows every click while it is
// open; the cursor manager counts, times and closes it. Its picture is whatever its layout holds.

#include <cstdint>
#include <string>

#include "gui/hxIHOGMenu.h"

class hxCHOGScreenCrack : public hxIHOGMenu {
  public:
    // menu: nothing to find, nothing to update (the children stand still)
    void Setup() override {}
    void Update(int elapsedMs) override {}
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    static constexpr const char* kClassName = "hxCHOGScreenCrack";
    static constexpr const char* kLayout = "gui/layouts/game/screenCrack/screenCrack.txt";
    static constexpr const char* kWindowName = "ScreenCrackWindow";
};
