// Feeds arbitrary bytes to the texture page reader: malformed records must be reported, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/hxCTextureManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hxCTextureManager manager;
    std::string text(reinterpret_cast<const char*>(data), size);
    manager.LoadTexturePageText(text, "texturePage0.txt");
    manager.GetTexture("a.png");
    manager.ClearLevelTextures();
    return 0;
}
