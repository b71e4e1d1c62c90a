// Reads arbitrary bytes as a layer list and as a parameter file, and runs every layer name through the naming
// rules and the entity factory's kind matching.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/hxCAttributeSet.h"
#include "entity/hxCHOGEntityFactory.h"
#include "entity/hxCSceneFiles.h"
#include "platform/hxSettingsText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const hxCHOGEntityFactory factory;
    const char* text = reinterpret_cast<const char*>(data);

    for (const hxSLayerRecord& layer : hxCSceneFiles::ParseLayerList(text, size, "coords.txt", nullptr)) {
        std::string name = hxCSceneFiles::NormaliseLayerName(layer.fileName);
        hxSLayerMarkers markers = hxCSceneFiles::ReadMarkers(name);
        if (markers.name.size() > name.size())
            __builtin_trap();
        (void)factory.FindKind(name);
        (void)hxCSceneFiles::GetLayerImagePath("scenes/fuzz/split/", layer.fileName);
        (void)hxCSceneFiles::NamesMatch(markers.name, name);
    }

    hxCAttributeSet parameters;
    ParseSettingsText(parameters, text, size);

    std::string sceneName;
    uint32_t act = 0;
    hxCSceneFiles::SplitSceneName(std::string(text, size), sceneName, act);
    return 0;
}
