#pragma once
// The base of every screen and menu. A menu is made by the menu factory when its class name is a layout's
// type word; after the layout is built and placed, Setup finds the menu's named elements and attaches its
// actions. Menus own their action objects as members.

#include <cstdint>
#include <cstdio>
#include <string>

#include "gui/hxCWindow.h"
#include "platform/hxDiagnostics.h"

class hxIHOGMenu : public hxCWindow {
  public:
    hxIHOGMenu() : hxCWindow(false) {}

    // Called once by OpenLayout after the menu and its elements are built and placed.
    virtual void Setup() = 0;
    // The djb2 hash of the class name.
    virtual uint32_t GetTypeId() const = 0;
    // The class name, for example "hxCHOGScreenFade".
    virtual std::string GetTypeName() const = 0;

    // The layout file the menu was opened from (for diagnostics).
    const std::string& GetLayoutFile() const { return layoutFile; }
    void SetLayoutFile(const std::string& file) { layoutFile = file; }

  protected:
    // The element named elementName inside this menu, if it is of type Element; otherwise none, and when
    // required a diagnostic line naming the layout, the menu and the element.
    template <class Element>
    Element* FindElement(const std::string& elementName, const char* typeName, bool required) {
        hxCWindow* found = FindByName(elementName);
        auto* element = dynamic_cast<Element*>(found);
        if (element == nullptr && required)
            hxReport("Layout %s: %s expects a %s named \"%s\"%s\n", layoutFile.c_str(), GetTypeName().c_str(),
                     typeName, elementName.c_str(),
                     found != nullptr ? ", but that element is of another type" : "");
        return element;
    }

    std::string layoutFile; // the file the menu was built from
};
