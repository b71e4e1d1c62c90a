#include "hog/hxCActTriggerComponent.h"

#include <cctype>

const char* const hxCActTriggerComponent::kTypeName = "hxCActTriggerComponent";

namespace {
const char* const kActMarker = "ACT";

// One element: "ACT" anywhere in it drops its first three characters; the leading digits give the act.
bool ElementMatches(const std::string& element, int act) {
    std::string digits = element;
    if (digits.find(kActMarker) != std::string::npos)
        digits.erase(0, 3);
    long number = 0;
    for (char byte : digits) {
        if (!std::isdigit(static_cast<unsigned char>(byte)))
            break;
        number = number * 10 + (byte - '0');
        if (number > 1000000000L)
            return false; // no act is that large
    }
    return number == act;
}
} // namespace

bool hxCActTriggerComponent::Accepts(const std::string& value, int act) {
    size_t start = 0;
    while (true) {
        const size_t dash = value.find('-', start);
        if (ElementMatches(value.substr(start, dash == std::string::npos ? std::string::npos : dash - start),
                           act))
            return true;
        if (dash == std::string::npos || dash + 1 == value.size())
            return false; // a trailing "-" leaves nothing more to test
        start = dash + 1;
    }
}
