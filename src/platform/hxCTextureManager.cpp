/*
 * Resolves texture paths through two caches and fills the level cache from texture page files.
 * GetTexture first swaps in the language's suffixed file when it exists. It then looks in the
 * level cache before the lasting cache, so a level entry, including a page rectangle of that name,
 * hides a lasting one. Anything not found is loaded and kept in the level cache until
 * ClearLevelTextures. The rectangles of one page file share the page texture that the file loads.
 */
#include "platform/hxCTextureManager.h"
#include "platform/hxDiagnostics.h"

#include <cstdlib>
#include <iostream>

#include "core/hxCoreRegistry.h"
#include "platform/hxCFileRT.h"
#include "platform/hxIStringTable.h"

namespace {
// Leading decimal digits of a field ("12\r" gives 12, "" gives 0).
int LeadingNumber(const std::string& field) {
    // Leading spaces and tabs are skipped. strtol stops at the first non-digit and gives 0 when no
    // digit follows.
    size_t start = field.find_first_not_of(" \t");
    if (start == std::string::npos)
        return 0;
    return static_cast<int>(std::strtol(field.c_str() + start, nullptr, 10));
}
} // namespace

std::string hxCTextureManager::ApplyAssetSuffix(const std::string& path) const {
    hxIStringTable* table = hxGetCore().stringTable.Get();
    std::string suffix;
    if (!table || !table->GetAssetSuffix(suffix) || suffix.empty())
        return path;
    // Without a dot the suffix is appended; with one it goes before the extension, so
    // "ui/title.png" becomes "ui/title_fr.png".
    size_t dot = path.rfind('.');
    std::string localised =
        dot == std::string::npos ? path + suffix : path.substr(0, dot) + suffix + path.substr(dot);
    return FileExists(localised, false) ? localised : path;
}

std::shared_ptr<hxCTextureRT> hxCTextureManager::GetTexture(const std::string& path) {
    std::string used = ApplyAssetSuffix(path);
    // The caches are keyed by the path actually used, so a suffixed file and the default one keep
    // separate entries.
    if (auto found = levelCache.find(used); found != levelCache.end())
        return found->second;
    if (auto found = lastingCache.find(used); found != lastingCache.end())
        return found->second;
    auto texture = hxCTextureRT::FromImage(used);
    levelCache[used] = texture;
    return texture;
}

void hxCTextureManager::PreloadTexture(const std::string& path) {
    // The path is used as given, without the asset suffix, and an existing entry is never
    // replaced.
    if (lastingCache.count(path) == 0)
        lastingCache[path] = hxCTextureRT::FromImage(path);
}

bool hxCTextureManager::LoadTexturePage(const std::string& pageFile) {
    std::string text;
    if (!ReadDataFile(pageFile, text)) {
        hxReport("texture page: cannot read %s", pageFile.c_str());
        return false;
    }
    return LoadTexturePageText(text, pageFile);
}

bool hxCTextureManager::LoadTexturePageText(const std::string& text, const std::string& name) {
    size_t lineEnd = text.find('\n');
    // A text with no line break is taken whole as the image name and holds no records.
    std::string imageName = text.substr(0, lineEnd);
    if (!imageName.empty() && imageName.back() == '\r')
        imageName.pop_back(); // page files end their lines with CR LF
    if (imageName.empty()) {
        hxReport("texture page: %s names no page image", name.c_str());
        return false;
    }
    // The page image is loaded directly rather than through either cache, so each load of a page
    // file makes its own page texture.
    auto page = hxCTextureRT::FromImage(imageName);
    size_t position = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
    int lineNumber = 1;
    while (position < text.size()) {
        size_t end = text.find('\n', position);
        ++lineNumber;
        std::string line =
            text.substr(position, end == std::string::npos ? std::string::npos : end - position);
        position = end == std::string::npos ? text.size() : end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        // name,x,y,width,height
        std::string fields[5];
        size_t start = 0;
        int count = 0;
        for (; count < 5; ++count) {
            // The first four fields end at a comma; the fifth takes the rest of the line, commas
            // included. For example, "btn,0,4,32,16" gives btn, 0, 4, 32 and 16.
            size_t comma = count < 4 ? line.find(',', start) : std::string::npos;
            if (count < 4 && comma == std::string::npos)
                break;
            fields[count] =
                line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            start = comma + 1;
        }
        // A record with too few commas or no name is reported with its line number and skipped,
        // and the rest of the page still loads.
        if (count < 5 || fields[0].empty()) {
            hxReport("texture page: %s:%d: malformed record \"%s\"", name.c_str(), lineNumber, line.c_str());
            continue;
        }
        // An existing entry wins over a later record, whether it came from an earlier page or from
        // a texture GetTexture loaded.
        if (levelCache.count(fields[0]) != 0)
            continue; // the first record of a name stays
        levelCache[fields[0]] =
            hxCTextureRT::Rectangle(LeadingNumber(fields[1]), LeadingNumber(fields[2]),
                                    LeadingNumber(fields[3]), LeadingNumber(fields[4]), page);
    }
    // The result is true even when some records were skipped as malformed.
    return true;
}
