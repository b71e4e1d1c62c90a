/*
 * Attaches a new element to its parent's children and forwards type-name hashing to the shared
 * hash.
 */
#include "gui/hxIWindowElement.h"

#include "core/hxTypeHash.h"

hxIWindowElement::hxIWindowElement(hxCWindow* parent, bool modal) : hxCWindow(modal) {
    if (parent != nullptr)
        parent->AddChild(this);
}

uint32_t hxIWindowElement::HashTypeName(const std::string& name) {
    return ::HashTypeName(name);
}
