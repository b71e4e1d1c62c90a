#pragma once
// The cache through which every texture is obtained by path: a lasting cache filled at start-up with what the
// GUI always needs, and a level cache emptied when a level ends. Texture pages put their rectangles into the
// level cache under their own names.

#include <map>
#include <memory>
#include <string>

#include "platform/hxCTextureRT.h"

class hxCTextureManager {
  public:
    // lookups
    // The texture at path (with the language's asset suffix when such a file exists): from the level cache,
    // else the lasting cache, else loaded into the level cache.
    std::shared_ptr<hxCTextureRT> GetTexture(const std::string& path);
    // Loads path into the lasting cache (an existing entry stays).
    void PreloadTexture(const std::string& path);

    // texture pages
    // Reads a page file of the game data: the page image's name on the first line, then one rectangle per
    // line "name,x,y,width,height" (CR LF line ends). Each rectangle enters the level cache under its name
    // unless the name is already there. False (with a diagnostic) when the file cannot be read.
    bool LoadTexturePage(const std::string& pageFile);
    // The same for a page file's text (name is used in diagnostics).
    bool LoadTexturePageText(const std::string& text, const std::string& name);

    // lifetime
    void ClearLevelTextures() { levelCache.clear(); }
    bool IsInLevelCache(const std::string& path) const { return levelCache.count(path) != 0; }
    bool IsInLastingCache(const std::string& path) const { return lastingCache.count(path) != 0; }
    virtual ~hxCTextureManager() = default;

  private:
    std::string ApplyAssetSuffix(const std::string& path) const;

    std::map<std::string, std::shared_ptr<hxCTextureRT>> lastingCache; // path → texture, for the whole run
    std::map<std::string, std::shared_ptr<hxCTextureRT>> levelCache; // path → texture, until the level ends
};
