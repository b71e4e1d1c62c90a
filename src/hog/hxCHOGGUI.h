#pragma once
// The in-game GUI window ("hxCHOGGUI" in a layout): the panel holding the find list's slots. The list itself
// is driven by hxCGUI; the inventory bar joins with the inventory.

#include "gui/hxIHOGMenu.h"

class hxCHOGGUI : public hxIHOGMenu {
  public:
    void Setup() override {}
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    // The menu factory's creator.
    static hxIHOGMenu* Create() { return new hxCHOGGUI(); }

    static constexpr const char* kClassName = "hxCHOGGUI";
};
