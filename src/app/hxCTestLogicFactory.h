#pragma once
// Makes the unattended run named by the application setting "autoTest": "hxCTestExitGracefully" (start,
// reach the main menu, quit) or "hxCTestLoadLevels" (every scene in turn, then quit).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/hxITestLogic.h"

class hxCTestLogicFactory {
  public:
    using Creator = std::function<std::unique_ptr<hxITestLogic>()>;

    // Registers the two runs.
    hxCTestLogicFactory();

    void Register(const std::string& testName, Creator creator);
    // The run registered under testName, or none.
    std::unique_ptr<hxITestLogic> Create(const std::string& testName) const;

    // The test logic the application settings ask for ("autoTest"), or none when the setting is empty or
    // names no registered run.
    static std::unique_ptr<hxITestLogic> SetUpTestLogic();

    static constexpr const char* kAutoTestSetting = "autoTest";

  private:
    std::map<std::string, uint32_t> hashes; // test name -> djb2 hash of the name
    std::map<uint32_t, Creator> creators;   // hash -> creator
};

// Shows the system pointer again before an unattended run ends the process: switches the cursor's software
// mode off through the custom-cursor switch (before the cursor manager exists the switch only remembers).
void SwitchOffSoftwareCursor();
