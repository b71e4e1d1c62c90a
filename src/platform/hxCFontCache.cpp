/*
 * Keeps fonts in a vector searched by exact requested name and size, inside a core registry slot
 * that is filled on first use.
 */
#include "platform/hxCFontCache.h"

#include "core/hxCoreRegistry.h"

std::shared_ptr<hxIFont> hxCFontCache::GetFont(const std::string& name, int size) {
    // Names are compared as given, so "a.ttf" and "a.otf" get two entries although both load
    // "a.mvec".
    for (const Entry& entry : entries) {
        if (entry.requestedName == name && entry.size == size)
            return entry.font;
    }
    auto font = std::make_shared<hxCFontRT>(name, size);
    entries.push_back({name, size, font});
    return font;
}

hxCFontCache* hxGetFontCache() {
    hxCCoreSlot<hxCFontCache>& slot = hxGetCore().fontCache;
    if (!slot.Get())
        slot.Set(new hxCFontCache());
    return slot.Get();
}

std::shared_ptr<hxIFont> GetFont(const std::string& name, int size) {
    return hxGetFontCache()->GetFont(name, size);
}
