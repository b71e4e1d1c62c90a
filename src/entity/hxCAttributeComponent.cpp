/*
 * Keeps an entity's string and bool attributes in key-ordered maps and writes them as a line-based
 * record. Kept strings go out as key and value line pairs up to the string terminator, then kept
 * bools up to the bool terminator. Load reads the same layout back through AddString and AddBool,
 * so attributes already present keep their values.
 */
#include "entity/hxCAttributeComponent.h"

#include "entity/hxCSaveText.h"

namespace {
const char* const kStringListEnd = "strEnd";
const char* const kBoolListEnd = "boolEnd";
} // namespace

void hxCAttributeComponent::Save(hxCSaveText& text) {
    for (const auto& [key, value] : strings) {
        if (IsKept(key)) {
            text.WriteLine(key);
            text.WriteLine(value);
        }
    }
    text.WriteLine(kStringListEnd);
    for (const auto& [key, value] : bools) {
        if (IsKept(key)) {
            text.WriteLine(key);
            text.WriteBool(value);
        }
    }
    text.WriteLine(kBoolListEnd);
}

void hxCAttributeComponent::Load(hxCSaveText& text) {
    while (true) {
        std::string key(text.TakeLine());
        if (key == kStringListEnd || text.WasOverrun())
            break;
        std::string value(text.TakeLine());
        AddString(key, value, true);
    }
    while (true) {
        std::string key(text.TakeLine());
        if (key == kBoolListEnd || text.WasOverrun())
            break;
        // Any line other than "1" loads as false.
        AddBool(key, text.TakeLine() == "1");
    }
}

std::unique_ptr<hxIComponent> hxCAttributeComponent::Clone(hxIEntity* newOwner) const {
    auto copy = std::make_unique<hxCAttributeComponent>(newOwner);
    copy->strings = strings;
    copy->bools = bools;
    return copy;
}

void hxCAttributeComponent::AddString(const std::string& key, const std::string& value, bool keep) {
    // Strings and bools share keepFlags by key name. Adding a new string under a key a bool
    // already uses overwrites that bool's flag, and vice versa.
    if (strings.emplace(key, value).second)
        keepFlags[key] = keep;
}

void hxCAttributeComponent::SetString(const std::string& key, const std::string& value) {
    auto found = strings.find(key);
    if (found != strings.end())
        found->second = value;
}

const std::string& hxCAttributeComponent::GetString(const std::string& key) const {
    // A static empty string, so a reference can be returned for an absent key.
    static const std::string empty;
    auto found = strings.find(key);
    return found == strings.end() ? empty : found->second;
}

void hxCAttributeComponent::AddBool(const std::string& key, bool value) {
    if (bools.emplace(key, value).second)
        keepFlags[key] = true;
}

void hxCAttributeComponent::SetBool(const std::string& key, bool value) {
    auto found = bools.find(key);
    if (found != bools.end())
        found->second = value;
}

bool hxCAttributeComponent::GetBool(const std::string& key) const {
    auto found = bools.find(key);
    return found != bools.end() && found->second;
}

// A key without a flag counts as kept, as happens with every attribute after Clone, which copies
// values but not flags.
bool hxCAttributeComponent::IsKept(const std::string& key) const {
    auto found = keepFlags.find(key);
    return found == keepFlags.end() || found->second;
}
