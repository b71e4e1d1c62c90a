#pragma once
// Turns a layout's type word into an element. Core registry slot 7; the title's factory adds its own types
// in RegisterTitleElements.

#include <cstdint>
#include <map>
#include <string>

class hxCWindow;
class hxIWindowElement;

class hxCWindowElementFactory {
  public:
    using Creator = hxIWindowElement* (*)(hxCWindow* parent, bool modal);

    virtual ~hxCWindowElementFactory() = default;
    // The title's element types (base: none).
    virtual void RegisterTitleElements() {}

    // Registers the framework's element types in their fixed order.
    void RegisterFrameworkElements();
    // Writes "Registering window element: " + type word; a repeated hash keeps the first creator.
    void RegisterElement(const std::string& typeWord, Creator creator);
    // A new element of that type (joined to parent at once), or none when the hash is not registered.
    hxIWindowElement* CreateElement(uint32_t typeHash, hxCWindow* parent, bool modal) const;
    bool IsRegistered(uint32_t typeHash) const { return creators.count(typeHash) != 0; }

  private:
    std::map<uint32_t, Creator> creators; // by djb2 hash of the type word
};
