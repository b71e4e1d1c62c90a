#include "hog/hxCHOGGUI.h"

#include "gui/hxIWindowElement.h"

uint32_t hxCHOGGUI::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}
