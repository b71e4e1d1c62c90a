/*
 * Forwards string lookups to the engine table and keeps the chosen language index, which picks
 * both the engine's string folder and the asset suffix that hxLocalisedAssetPath tries.
 */
#include "platform/hxCStringTableRT.h"

#include "core/hxCoreRegistry.h"
#include "engine/TStringTable.h"
#include "platform/hxCFileRT.h"

hxCStringTableRT::hxCStringTableRT(RT50::TStringTable& engineTable) : engineTable(engineTable) {
    engineTable.SetQuiet(true);
}

std::string hxCStringTableRT::GetString(const std::string& key) {
    return engineTable.GetText(key);
}

bool hxCStringTableRT::SetLanguage(int languageIndex) {
    if (languageIndex < 0 || languageIndex >= kLanguageCount)
        return false;
    language = languageIndex;
    engineTable.SetLanguageFolder(kLanguages[languageIndex].stringFolder);
    return true;
}

bool hxCStringTableRT::GetAssetSuffix(std::string& suffix) {
    // language is only set by SetLanguage after its range check, so this index always lies inside
    // kLanguages.
    const std::string chosen = kLanguages[language].assetSuffix;
    if (chosen.empty())
        return false;
    suffix = chosen;
    return true;
}

std::string hxLocalisedAssetPath(const std::string& path) {
    hxIStringTable* table = hxGetStringTable();
    std::string suffix;
    if (table == nullptr || !table->GetAssetSuffix(suffix) || suffix.empty())
        return path;
    // The suffix goes in before the last dot: "audio/a.ogg" with "_fr" becomes "audio/a_fr.ogg".
    const size_t dot = path.rfind('.');
    const std::string localised = path.substr(0, dot) + suffix + path.substr(dot);
    return FileExists(localised, false) ? localised : path;
}
