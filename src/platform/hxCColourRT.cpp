/*
 * Builds colours from four channels or from a hexadecimal number read as RRGGBBAA, one byte per
 * channel scaled to 0.0–1.0.
 */
#include "platform/hxCColourRT.h"

#include <cstdint>
#include <cstdlib>

std::shared_ptr<hxIColour> MakeColour(float red, float green, float blue, float alpha) {
    return std::make_shared<hxCColourRT>(red, green, blue, alpha);
}

std::shared_ptr<hxIColour> ColourFromText(const std::string& text) {
    size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos)
        return nullptr;
    const char* begin = text.c_str() + start;
    char* end = nullptr;
    // strtoull stops at the first character that is not hexadecimal, so trailing text is ignored.
    // No digits, or a value above 32 bits, gives none.
    unsigned long long parsed = std::strtoull(begin, &end, 16);
    if (end == begin || parsed > UINT32_MAX)
        return nullptr;
    uint32_t value = static_cast<uint32_t>(parsed);
    // Fewer digits shift right. Example: "ff8000" is 0x00ff8000, which gives red 0, green 1, blue
    // about 0.502 and alpha 0.
    auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 255u) / 255.0f; };
    return MakeColour(channel(24), channel(16), channel(8), channel(0));
}
