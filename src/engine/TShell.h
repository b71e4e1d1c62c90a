#pragma once
// Opening web pages in the desktop's browser.

#include <string>

namespace RT50 {

// Opens an http:// or https:// address with the desktop's own opener, started without a shell.
// Anything else is refused with a diagnostic. Returns whether the opener was started.
bool OpenWebPage(const std::string& url);

} // namespace RT50
