#pragma once
// The engine's string-keyed settings store, written by the application before and during start-up.
// "windowtitle" becomes the window's title.

#include <string>

namespace RT50 {

void SetSetting(const std::string& key, const std::string& value);
// The value, or the empty string when the key was never set.
std::string GetSetting(const std::string& key);

} // namespace RT50
