#include "gui/hxCHOGMenuFactory.h"

#include <cstdio>

#include "gui/hxIWindowElement.h"
#include "platform/hxDiagnostics.h"

void hxCHOGMenuFactory::RegisterMenu(const std::string& className, Creator creator) {
    hxReport("Registering menu: %s\n", className.c_str());
    creators.emplace(hxIWindowElement::HashTypeName(className), creator);
}

hxIHOGMenu* hxCHOGMenuFactory::CreateMenu(uint32_t classHash) const {
    auto found = creators.find(classHash);
    return found == creators.end() ? nullptr : found->second();
}
