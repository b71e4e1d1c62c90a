/*
 * Stores string values by key in an ordered map and reads them back as strings or as saturated
 * 32-bit integers, with coordinates further bounded to plus or minus 100000.
 */
#include "core/hxCAttributeSet.h"

#include <algorithm>
#include <limits>

void hxCAttributeSet::Set(const std::string& key, const std::string& value) {
    entries[key] = value;
}

void hxCAttributeSet::SetIfAbsent(const std::string& key, const std::string& value) {
    // emplace leaves an existing value unchanged, so the first definition of a key wins.
    entries.emplace(key, value);
}

void hxCAttributeSet::Merge(const hxCAttributeSet& other) {
    // Keys in other overwrite ours; keys found only here are kept.
    for (const auto& [key, value] : other.entries)
        entries[key] = value;
}

bool hxCAttributeSet::Has(const std::string& key) const {
    return entries.count(key) != 0;
}

std::string hxCAttributeSet::GetString(const std::string& key, const std::string& fallback) const {
    auto found = entries.find(key);
    return found == entries.end() ? fallback : found->second;
}

int32_t hxCAttributeSet::GetInt(const std::string& key, int32_t fallback) const {
    auto found = entries.find(key);
    return found == entries.end() ? fallback : ToInt(found->second);
}

int32_t hxCAttributeSet::GetCoordinate(const std::string& key, int32_t fallback) const {
    // A value of "2147483647" gives 100000, and "-999999" gives -100000.
    return std::clamp(GetInt(key, fallback), -kMaxCoordinate, kMaxCoordinate);
}

int32_t hxCAttributeSet::ToInt(const std::string& text, bool* isNumber) {
    size_t at = 0;
    // Skips leading space, tab, newline, vertical tab, form feed and carriage return.
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r')))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    int64_t magnitude = 0;
    bool anyDigit = false;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        anyDigit = true;
        // Saturate rather than overflow on absurdly long numbers.
        if (magnitude <= std::numeric_limits<int32_t>::max())
            magnitude = magnitude * 10 + (text[at] - '0');
    }
    if (isNumber != nullptr)
        *isNumber = anyDigit;
    // The magnitude is taken as int64, so "-2147483648" gives the int32 minimum exactly; a text
    // without digits gives 0.
    int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
