#include "platform/hxCStringTableRT.h"

#include "engine/TStringTable.h"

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
    const std::string chosen = kLanguages[language].assetSuffix;
    if (chosen.empty())
        return false;
    suffix = chosen;
    return true;
}
