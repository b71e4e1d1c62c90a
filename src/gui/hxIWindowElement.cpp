#include "gui/hxIWindowElement.h"

hxIWindowElement::hxIWindowElement(hxCWindow* parent, bool modal) : hxCWindow(modal) {
    if (parent != nullptr)
        parent->AddChild(this);
}

uint32_t hxIWindowElement::HashTypeName(const std::string& name) {
    uint32_t hash = 5381;
    for (char c : name)
        hash = hash * 33u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    return hash;
}
