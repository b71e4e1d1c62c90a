#pragma once
// The steps every screen repeats on windows found by name, for code above the GUI that has no window of its
// own at hand. Each does nothing (or finds nothing) while there is no window manager.

#include <string>

class hxCWindow;

// Opens a layout modally on parent (the root window when none); none when the layout opens no window.
hxCWindow* hxOpenModalLayout(const std::string& layout, hxCWindow* parent);
// Closes the open window of that name, if any: marked for the close sweep while the GUI updates, deleted at
// once otherwise.
void hxCloseWindowNamed(const std::string& name);
// The open window of that name, or none.
hxCWindow* hxFindWindowNamed(const std::string& name);
