/*
 * Maps a requested font name to its ".mvec" file and keeps the size as a 16-bit value.
 */
#include "platform/hxCFontRT.h"

namespace {
constexpr const char* kFontExtension = ".mvec";
}

hxCFontRT::hxCFontRT(const std::string& requestedName, int pointSize)
    : size(static_cast<int16_t>(pointSize)) {
    size_t dot = requestedName.rfind('.');
    size_t slash = requestedName.rfind('/');
    // A dot before the last slash is not an extension: "fonts.v2/list" gives "fonts.v2/list.mvec".
    bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    name = (hasExtension ? requestedName.substr(0, dot) : requestedName) + kFontExtension;
}
