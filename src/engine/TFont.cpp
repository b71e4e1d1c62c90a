#include "engine/TFont.h"

#include <SDL_ttf.h>
#include <map>
#include <set>

#include "engine/TEngineInternal.h"
#include "engine/TFile.h"

namespace RT50::Internal {

namespace {
std::map<std::pair<std::string, int>, TTF_Font*>& OpenFonts() {
    static std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    return fonts;
}
} // namespace

TTF_Font* GetFont(const std::string& path, int pointSize) {
    auto key = std::make_pair(path, pointSize);
    auto& fonts = OpenFonts();
    if (auto found = fonts.find(key); found != fonts.end())
        return found->second;
    static bool hooked = false;
    if (!hooked) {
        AddRendererReleaseHook(&CloseFonts);
        hooked = true;
    }
    TTF_Font* font = nullptr;
    std::string file = ResolvePath(path);
    static std::set<std::string> reported;
    if (pointSize <= 0) {
        if (reported.insert(path).second)
            Report("font: " + path + ": size " + std::to_string(pointSize) + " is not a point size");
    } else if (file.empty() || !FileExists(path)) {
        if (reported.insert(path).second)
            Report("font: cannot load " + path + ": no such file");
    } else {
        if (!TTF_WasInit())
            TTF_Init();
        font = TTF_OpenFont(file.c_str(), pointSize);
        if (!font && reported.insert(path).second)
            Report("font: cannot load " + path + ": " + TTF_GetError());
    }
    fonts[key] = font;
    return font;
}

void CloseFonts() {
    for (auto& [key, font] : OpenFonts()) {
        if (font)
            TTF_CloseFont(font);
    }
    OpenFonts().clear();
}

} // namespace RT50::Internal
