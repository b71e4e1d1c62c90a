#pragma once
// The base of every element type a layout can name (panels, text boxes, buttons, sliders...). An element
// constructed with a parent joins the parent's children at once.

#include <cstdint>
#include <string>

#include "gui/hxCWindow.h"

class hxIWindowElement : public hxCWindow {
  public:
    hxIWindowElement(hxCWindow* parent, bool modal);

    // The djb2 hash of the type name, computed once per type.
    virtual uint32_t GetTypeId() const = 0;
    // The type word, for example "Panel".
    virtual std::string GetTypeName() const = 0;

    // The type hash (app/hxTypeHash.h) of a name; keys the element and menu factories.
    static uint32_t HashTypeName(const std::string& name);
};
