// Feeds arbitrary bytes to the settings text reader of "appSettings.txt" and the scene parameter files.
#include <cstddef>
#include <cstdint>

#include "platform/hxSettingsText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hxCAttributeSet settings;
    ParseSettingsText(settings, reinterpret_cast<const char*>(data), size);
    for (const auto& entry : settings.GetEntries())
        (void)settings.GetInt(entry.first, 0);
    return 0;
}
