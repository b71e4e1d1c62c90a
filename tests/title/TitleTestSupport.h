#pragma once
// The title's screens without a screen: the GUI test services with Fernwood's menu and element factories,
// and a current player whose settings the screens read and write.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/hxMenuRegistration.h"
#include "core/hxCoreRegistry.h"
#include "engine/TestFolders.h"
#include "gui/GuiTestSupport.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxIParticleSprite.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCProfileManager.h"
#include "title/CGameSpecificHOGMenuFactory.h"
#include "title/CGameSpecificUserSettings.h"
#include "title/CGameSpecificWindowElementFactory.h"
#include "title/CScoreEffect.h"

namespace titletest {

// The audio manager, writing down the sounds it is asked for instead of playing them.
class RecordingAudio : public hxCAudioManagerRT {
  public:
    void PlaySound(const std::string& name, bool, bool, int) override { played.push_back(name); }
    void StopSounds(bool) override { played.push_back("(stop)"); }
    int Count(const std::string& name) const {
        int count = 0;
        for (const std::string& sound : played)
            count += sound == name ? 1 : 0;
        return count;
    }
    std::vector<std::string> played;
};

// A floating score: where it was last started and how often.
class FakeScoreEffect : public guitest::FakeEffectSprite<hxIParticleSprite> {
  public:
    explicit FakeScoreEffect(std::string file) : file(std::move(file)) {}
    void SetEmitterOffset(hxSPoint offset) override { emitterOffset = offset; }
    hxSPoint GetEmitterOffset() override { return emitterOffset; }
    bool RestartEffect() override {
        ++restarts;
        return true;
    }
    bool IsFinished() override { return false; }

    std::string file;
    hxSPoint emitterOffset;
    int restarts = 0;
};

// The item panel: two skill items and two bonus items; a bonus item is worth 100.
inline const char* const kItemPanelLayout = R"(
CSecondaryGUI {
    name "HOGGUI2"
    bonusItemScoreValue 100
    Panel {
        name "HOGGUIBackground"
        image=bg.png
        xPos 683 yPos 100
        TextBox { name "score" }
        TextBox { name "txt-skillItem1" }
        TextBox { name "txt-skillItem2" }
        TextBox { name "txt-bonusItem1" }
        TextBox { name "txt-bonusItem2" }
    }
}
)";

class TitleScreenTest : public guitest::GuiTest {
  protected:
    void SetUp() override {
        guitest::GuiTest::SetUp();
        hxCCoreRegistry& core = hxGetCore();
        delete core.menuFactory.Take();
        auto* menus = new CGameSpecificHOGMenuFactory();
        hxRegisterFrameworkMenus(*menus);
        menus->RegisterTitleMenus();
        core.menuFactory.Set(menus);
        delete core.elementFactory.Take();
        auto* elements = new CGameSpecificWindowElementFactory();
        elements->RegisterFrameworkElements();
        elements->RegisterTitleElements();
        core.elementFactory.Set(elements);
        TestFolders::Write(
            folders.User() / "globalValues.dat",
            hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
        TestFolders::Write(folders.User() / "user00.dat", hxCDataFile::BuildImage({}));
        core.profileManager.Set(new hxCProfileManager());
        CScoreEffect::SetEnabled(false);
    }
    void TearDown() override {
        CScoreEffect::SetEnabled(true);
        delete hxGetCore().windowManager.Take();
        manager = nullptr;
        delete hxGetCore().profileManager.Take();
        guitest::GuiTest::TearDown();
    }

    hxCDataFile& Player() { return *CGameSpecificUserSettings::CurrentPlayerFile(); }
    // Runs the GUI for ms in frames of frameMs.
    void Run(int ms, int frameMs = 16) {
        for (int t = 0; t < ms; t += frameMs)
            manager->UpdateGui(frameMs);
    }

    TestFolders folders;
};

} // namespace titletest
