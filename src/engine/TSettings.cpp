/*
 * Stores settings in one function-local map. SetSetting writes it and, for the window-title key,
 * applies the title at once; GetSetting only reads it.
 */
#include "engine/TSettings.h"

#include <map>

#include "engine/TEngineInternal.h"

namespace RT50 {

namespace {
constexpr const char* kWindowTitleKey = "windowtitle";

std::map<std::string, std::string>& Settings() {
    static std::map<std::string, std::string> settings;
    return settings;
}
} // namespace

void SetSetting(const std::string& key, const std::string& value) {
    Settings()[key] = value;
    if (key == kWindowTitleKey)
        Internal::ApplyWindowTitle();
}

std::string GetSetting(const std::string& key) {
    // find rather than operator[], so reading a missing key adds no entry.
    auto found = Settings().find(key);
    return found == Settings().end() ? std::string() : found->second;
}

} // namespace RT50
