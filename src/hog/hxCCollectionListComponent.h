#pragma once
// Marks a collectable that belongs on the find list and gives its entity a display name ("lzdName"): the
// string-table text keyed by the entity's name, or the name made readable.

#include <string>

class hxCCollectionListComponent {
  public:
    // display names
    // Everything up to and including the last "-" removed, every "_" a space: "REQ-red_apple" → "red apple".
    static std::string MakeReadableName(const std::string& entityName);
    // The string table's text for entityName, or the readable name when the table has none.
    static std::string GetDisplayText(const std::string& entityName);

    static const char* const kTypeName;
    static const char* const kDisplayNameAttribute;
};
