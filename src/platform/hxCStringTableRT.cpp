#include "platform/hxCStringTableRT.h"

#include "engine/TStringTable.h"

hxCStringTableRT::hxCStringTableRT(RT50::TStringTable& engineTable) : engineTable(engineTable) {
    engineTable.SetQuiet(true);
}

std::string hxCStringTableRT::GetString(const std::string& key) { return engineTable.GetText(key); }
