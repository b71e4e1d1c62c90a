#pragma once
// This game's player settings: the framework's settings plus the title's score values, which a new game
// resets.

#include <string>

#include "profile/hxCUserSettings.h"

// title keys in the player file
namespace CGameSpecificUserSettingsKeys {
inline constexpr const char* kTime = "time";                     // play time of the current game
inline constexpr const char* kCollectedItems = "collectedItems"; // items credited to the item panel
inline constexpr const char* kSkillScore = "skillScore";
inline constexpr const char* kBonusScore = "bonusScore";
inline constexpr const char* kHints = "hints"; // hints used in the current level
inline constexpr const char* kScore = "score"; // the player's overall score
} // namespace CGameSpecificUserSettingsKeys

class CGameSpecificUserSettings : public hxCUserSettings {
  public:
    // Attaches the named player file (none for an empty name) once the object is complete.
    explicit CGameSpecificUserSettings(const std::string& playerFileName);

    // "time" := 0, "collectedItems" := empty, "skillScore" := 0, "bonusScore" := 0, in that order.
    void ResetTitleValues() override;

    // The current player's file, or none while no player is current.
    static hxCDataFile* CurrentPlayerFile();
};
