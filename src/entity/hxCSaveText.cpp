/*
 * Builds and consumes the line-based save text held in one string: writers append at the end, and
 * readers advance a read position from the front without changing the string. Every Take returns a
 * view into that string, so a view stays valid only while the text is not written to again. The
 * parsers are lenient and saturating, so a malformed or truncated save yields 0, empty or clamped
 * values plus the overrun flag instead of an error.
 */
#include "entity/hxCSaveText.h"

#include <limits>

void hxCSaveText::WriteLine(std::string_view value) {
    text.append(value);
    text.push_back('\n');
}

void hxCSaveText::WriteInt(int32_t value) {
    WriteLine(std::to_string(value));
}

void hxCSaveText::WriteUnsigned(uint32_t value) {
    WriteLine(std::to_string(value));
}

void hxCSaveText::WriteBool(bool value) {
    WriteLine(value ? "1" : "0");
}

// Only the second number goes through WriteLine, so one line feed ends the pair; the sprite loader
// reads it back with ReadInt(',') then ReadInt('\n').
void hxCSaveText::WritePair(int32_t first, int32_t second) {
    text.append(std::to_string(first));
    text.push_back(',');
    WriteLine(std::to_string(second));
}

std::string_view hxCSaveText::TakeUpTo(char delimiter) {
    // The one-character view points at the parameter, which lives until TakeRecord returns; the
    // returned view points into text, not at the delimiter.
    return TakeRecord(std::string_view(&delimiter, 1));
}

std::string_view hxCSaveText::TakeRecord(std::string_view terminator) {
    // Only running out sets the flag; an empty line between two line feeds returns an empty view
    // without overrun.
    if (IsEmpty()) {
        overrun = true;
        return {};
    }
    size_t end = text.find(terminator, readPosition);
    std::string_view taken(text);
    // A last record without its terminator is taken whole and leaves the text used up, so the next
    // read overruns.
    if (end == std::string::npos) {
        taken = taken.substr(readPosition);
        readPosition = text.size();
    } else {
        taken = taken.substr(readPosition, end - readPosition);
        readPosition = end + terminator.size();
    }
    return taken;
}

int32_t hxCSaveText::ReadInt(char delimiter) {
    return ParseInt(TakeUpTo(delimiter));
}

uint32_t hxCSaveText::ReadUnsigned(char delimiter) {
    return ParseUnsigned(TakeUpTo(delimiter));
}

bool hxCSaveText::ReadBool() {
    // Goes through ParseInt, so " 1" and "01" are true, while "2" or text without digits is false.
    return ReadInt() == 1;
}

std::string_view hxCSaveText::GetRemaining() const {
    return IsEmpty() ? std::string_view() : std::string_view(text).substr(readPosition);
}

namespace {
// Skips blanks and an optional sign; returns whether the number is negative.
bool SkipToDigits(std::string_view text, size_t& at) {
    // Example: " -12" leaves at on the "1" and returns true.
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    return negative;
}
} // namespace

int32_t hxCSaveText::ParseInt(std::string_view text, bool* isNumber) {
    size_t at = 0;
    bool negative = SkipToDigits(text, at);
    int64_t value = 0;
    bool digits = false;
    // Digits stop being accumulated once the value passes 2147483648, which keeps the 64-bit value
    // from overflowing on any length of digits while still leaving it past the 32-bit limits for
    // clamping.
    const int64_t limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        digits = true;
        if (value <= limit)
            value = value * 10 + (text[at] - '0');
    }
    // isNumber reports whether any digit was read, since 0 is also the result for no digits.
    if (isNumber != nullptr)
        *isNumber = digits;
    // Example: "-2147483648" accumulates exactly the limit and negates to the int32 minimum;
    // "3000000000" clamps to the maximum.
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

uint32_t hxCSaveText::ParseUnsigned(std::string_view text) {
    size_t at = 0;
    // Any minus sign gives 0 at once; a plus sign is skipped.
    if (SkipToDigits(text, at))
        return 0;
    uint64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + static_cast<uint64_t>(text[at] - '0');
        // Returns the maximum as soon as the value passes it, so the 64-bit accumulator never
        // overflows.
        if (value > std::numeric_limits<uint32_t>::max())
            return std::numeric_limits<uint32_t>::max();
    }
    return static_cast<uint32_t>(value);
}
