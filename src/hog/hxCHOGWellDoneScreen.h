#pragma once
// The framework's timed congratulation screen ("hxCHOGWellDoneScreen"): a random congratulation sound and
// picture, chosen from the application settings "wellDoneSoundBase", "wellDoneNumSounds",
// "wellDoneImageBase" and "wellDoneNumImages", shown for "wellDoneTimeoutSecs" seconds.

#include <cstdint>
#include <string>

#include "gui/hxIHOGMenu.h"

class hxCHOGWellDoneScreen : public hxIHOGMenu {
  public:
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }
    // Closes a pause menu; closes itself once the timeout is reached.
    void Update(int elapsedMs) override;

    int GetTimeoutMs() const { return timeoutMs; }
    const std::string& GetPicture() const { return picture; }
    const std::string& GetSound() const { return sound; }

    static constexpr const char* kClassName = "hxCHOGWellDoneScreen";
    static constexpr const char* kMessagePanelName = "wellDoneScreenMessage";

  private:
    int elapsedMs = 0;
    int timeoutMs = 0;
    std::string picture; // the chosen picture file
    std::string sound;   // the chosen sound file
};
