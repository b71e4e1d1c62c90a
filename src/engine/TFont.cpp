/*
 * Opens fonts from engine paths and checks font files for damage. GetFont keeps one font per path
 * and point size, storing failed attempts as null. On first use it registers CloseFonts as a
 * renderer release hook, so cached fonts are closed before the renderer goes away and reopen on
 * demand afterwards. CheckFontFile reads a whole file through TFile and validates its table
 * directory and checksums. It then opens the font from memory and draws the printable ASCII range
 * to prove the font can be used.
 */
#include "engine/TFont.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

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
    // Null entries are cached too, so a font that failed is not retried until CloseFonts empties
    // the cache.
    if (auto found = fonts.find(key); found != fonts.end())
        return found->second;
    static bool hooked = false;
    if (!hooked) {
        AddRendererReleaseHook(&CloseFonts);
        hooked = true;
    }
    TTF_Font* font = nullptr;
    std::string file = ResolvePath(path);
    // Reports are remembered per path, not per size, so a broken path is reported once per run,
    // even at several sizes or after the cache is cleared.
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

namespace RT50 {

namespace {
uint32_t ReadBigEndian(const std::vector<unsigned char>& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[at + static_cast<size_t>(i)];
    return value;
}

// The tables a TrueType or OpenType file lists must lie inside it: a cut file lists tables it lost.
bool TablesInsideFile(const std::vector<unsigned char>& bytes, std::string& problem) {
    // The directory is 12 bytes, followed by 16-byte records of tag, checksum, offset and length.
    // The table count sits at bytes 4 and 5, so a file listing 10 tables needs at least 12 + 160 =
    // 172 bytes.
    const size_t kDirectoryBytes = 12, kRecordBytes = 16;
    if (bytes.size() < kDirectoryBytes) {
        problem = bytes.empty() ? "empty" : "not a font file";
        return false;
    }
    const uint32_t version = ReadBigEndian(bytes, 0, 4);
    if (version != 0x00010000u && version != 0x4F54544Fu /* OTTO */ && version != 0x74727565u /* true */)
        return true; // collections and other kinds: the font library's own reading decides
    const size_t tables = ReadBigEndian(bytes, 4, 2);
    if (bytes.size() < kDirectoryBytes + tables * kRecordBytes) {
        problem = "truncated (its table directory is cut short)";
        return false;
    }
    for (size_t i = 0; i < tables; ++i) {
        const size_t record = kDirectoryBytes + i * kRecordBytes;
        const uint32_t offset = ReadBigEndian(bytes, record + 8, 4);
        const uint32_t length = ReadBigEndian(bytes, record + 12, 4);
        // The addition is done in 64 bits, so a huge offset plus length cannot wrap round and pass
        // the check.
        if (static_cast<uint64_t>(offset) + length > bytes.size()) {
            problem = "truncated (a table runs past the end of the file)";
            return false;
        }
        // Each table carries the sum of its 32-bit words; "head" counts its own adjustment field as zero.
        const bool head = ReadBigEndian(bytes, record, 4) == 0x68656164u; // head
        uint32_t sum = 0;
        // Words are read big-endian, and a length that is not a multiple of 4 is padded with
        // zeros. A 6-byte table sums bytes 0 to 3 as one word, then bytes 4 and 5 followed by two
        // zeros as another. The sum wraps modulo 2^32.
        for (uint32_t at = 0; at < length; at += 4) {
            uint32_t word = 0;
            for (uint32_t byte = 0; byte < 4; ++byte) {
                bool zeroed = at + byte >= length || (head && at + byte >= 8 && at + byte < 12);
                word = word << 8 | (zeroed ? 0u : bytes[offset + at + byte]);
            }
            sum += word;
        }
        if (sum != ReadBigEndian(bytes, record + 4, 4)) {
            problem = "damaged (a table does not match its checksum)";
            return false;
        }
    }
    return true;
}
} // namespace

bool CheckFontFile(const std::string& path, std::string& problem) {
    TFile file;
    if (!file.Open(path, TFile::Mode::Read)) {
        problem = "no such file";
        return false;
    }
    // The buffer is sized from GetSize and then cut to the bytes actually read, so a short read is
    // checked as a truncated file.
    std::vector<unsigned char> bytes(static_cast<size_t>(std::max<int64_t>(file.GetSize(), 0)));
    bytes.resize(static_cast<size_t>(file.Read(bytes.data(), static_cast<int64_t>(bytes.size()))));
    if (!TablesInsideFile(bytes, problem))
        return false;
    if (!TTF_WasInit())
        TTF_Init();
    // The stream reads from bytes, which outlives the font closed below. The 1 hands the stream to
    // the font, so TTF_CloseFont frees it.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = stream != nullptr ? TTF_OpenFontRW(stream, 1, 20) : nullptr;
    if (font == nullptr) {
        problem = std::string("not a font file (") + TTF_GetError() + ")";
        return false;
    }
    std::string printable;
    // Space to '~' (32 to 126) is laid out as one line; a font that opens but cannot draw it is
    // reported as damaged.
    for (char c = ' '; c <= '~'; ++c)
        printable += c;
    SDL_Surface* laidOut = TTF_RenderUTF8_Blended(font, printable.c_str(), SDL_Color{255, 255, 255, 255});
    if (laidOut == nullptr)
        problem = std::string("damaged (its characters cannot be drawn: ") + TTF_GetError() + ")";
    // The surface only proves that drawing works, so it is freed at once, and the result depends
    // only on whether it was made.
    SDL_FreeSurface(laidOut);
    TTF_CloseFont(font);
    return laidOut != nullptr;
}

} // namespace RT50
