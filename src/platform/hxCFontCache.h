#pragma once
// The fonts in use, shared by requested name and size. One cache exists, made on first use (core registry
// slot 12) and deleted at shutdown.

#include <memory>
#include <string>
#include <vector>

#include "platform/hxCFontRT.h"

class hxCFontCache {
  public:
    // The font for name and size: the cached one, else a new hxCFontRT that is cached.
    std::shared_ptr<hxIFont> GetFont(const std::string& name, int size);
    size_t GetCount() const { return entries.size(); }
    // Releases every font (shutdown does this before deleting the cache).
    void ReleaseFonts() { entries.clear(); }

  private:
    struct Entry {
        std::string requestedName; // as asked for (".ttf")
        int size;                  // points
        std::shared_ptr<hxCFontRT> font;
    };
    std::vector<Entry> entries; // in order of first request
};

// The font cache of the core registry, made on first use.
hxCFontCache* hxGetFontCache();
// hxGetFontCache()->GetFont(name, size).
std::shared_ptr<hxIFont> GetFont(const std::string& name, int size);
