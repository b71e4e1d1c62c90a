#include "hog/hxCHOGGameLevel.h"

namespace {
const char* const kMovieKey = "movie";
const char* const kFlashMarker = ".swf";
} // namespace

std::string hxCHOGGameLevel::ChooseIntroMovie(const hxCAttributeSet& parameters, int act) {
    const std::string actMarker = "-ACT" + std::to_string(act) + "-";
    for (int number = 1;; ++number) {
        const std::string key = number == 1 ? std::string(kMovieKey) : kMovieKey + std::to_string(number);
        const std::string value = parameters.GetString(key);
        if (value.empty() || value.find(kFlashMarker) != std::string::npos)
            return std::string();
        const size_t dash = value.find('-');
        if (dash == std::string::npos)
            return value;
        if ((value + "-").find(actMarker, dash) != std::string::npos)
            return value.substr(0, dash);
    }
}
