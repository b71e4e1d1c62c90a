/*
 * Builds the unattended test run that the application setting "autoTest" names. The constructor
 * registers each run's creator. Register keeps two maps: one from the test name to its
 * HashTypeName value, and one from that value to the creator. Create goes through both maps in
 * turn. SetUpTestLogic reads the setting, asks a fresh factory for the run and prints the outcome.
 */
#include "app/hxCTestLogicFactory.h"

#include <cstdio>

#include "app/hxCTestExitGracefully.h"
#include "app/hxCTestLoadLevels.h"
#include "entity/hxTypeHash.h"
#include "hog/hxCHOGCore.h"
#include "platform/hxCCursorSwitch.h"
#include "platform/hxDiagnostics.h"

hxCTestLogicFactory::hxCTestLogicFactory() {
    Register(hxCTestExitGracefully::kClassName, [] { return std::make_unique<hxCTestExitGracefully>(); });
    Register(hxCTestLoadLevels::kClassName, [] { return std::make_unique<hxCTestLoadLevels>(); });
}

void hxCTestLogicFactory::Register(const std::string& testName, Creator creator) {
    const uint32_t hash = HashTypeName(testName);
    hashes[testName] = hash;
    // Two names with the same hash share one creator slot. The later Register replaces the
    // creator, so both names then build the later run.
    creators[hash] = std::move(creator);
}

// Returns null for a name that was never registered, and also for a name whose hash has no
// creator.
std::unique_ptr<hxITestLogic> hxCTestLogicFactory::Create(const std::string& testName) const {
    auto name = hashes.find(testName);
    if (name == hashes.end())
        return nullptr;
    auto creator = creators.find(name->second);
    return creator != creators.end() ? creator->second() : nullptr;
}

std::unique_ptr<hxITestLogic> hxCTestLogicFactory::SetUpTestLogic() {
    const std::string testName = hxCHOGCore::Get().GetAppSettings().GetString(kAutoTestSetting);
    if (testName.empty())
        return nullptr;
    // The factory is a temporary, so every call registers the runs again before looking the name
    // up.
    std::unique_ptr<hxITestLogic> logic = hxCTestLogicFactory().Create(testName);
    // A line is printed for every non-empty setting. An unknown name adds the note that no test
    // runs.
    hxReport("Automated test: %s%s\n", testName.c_str(), logic ? "" : " is not a known test; none runs");
    return logic;
}

void SwitchOffSoftwareCursor() {
    // Through the custom-cursor switch, as the quit confirmation does: the cursor manager carries it out,
    // and the player's stored setting is left alone.
    hxCCursorSwitch::SetCustomCursor(false);
}
