#pragma once
// Makes menus by class name: the top type word of a layout is looked up here before the element factory.
// The application registers the framework's and the front end's menus (hxRegisterFrameworkMenus); the
// title's factory adds its screens in RegisterTitleMenus.

#include <cstdint>
#include <map>
#include <string>

class hxIHOGMenu;

class hxCHOGMenuFactory {
  public:
    using Creator = hxIHOGMenu* (*)();

    virtual ~hxCHOGMenuFactory() = default;
    // The title's menu classes (base: none).
    virtual void RegisterTitleMenus() {}

    // Writes "Registering menu: " + class name; a repeated hash keeps the first creator.
    void RegisterMenu(const std::string& className, Creator creator);
    // A new menu, not modal and without a parent, or none when the hash is not registered.
    hxIHOGMenu* CreateMenu(uint32_t classHash) const;
    bool IsRegistered(uint32_t classHash) const { return creators.count(classHash) != 0; }

  private:
    std::map<uint32_t, Creator> creators; // by djb2 hash of the class name
};
