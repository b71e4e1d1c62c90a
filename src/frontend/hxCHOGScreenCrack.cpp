/*
 * Gives the overlay its type id, hashed from its class name on first use.
 */
#include "frontend/hxCHOGScreenCrack.h"

#include "gui/hxIWindowElement.h"

uint32_t hxCHOGScreenCrack::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}
