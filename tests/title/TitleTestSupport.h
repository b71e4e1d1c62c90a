#pragma once
// The title's screens without a screen: the GUI test services with Fernwood's menu and element factories,
// and a current player whose settings the screens read and write.

#include <gtest/gtest.h>

#include <string>

#include "app/hxCoreRegistry.h"
#include "app/hxMenuRegistration.h"
#include "engine/TestFolders.h"
#include "gui/GuiTestSupport.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCProfileManager.h"
#include "title/CGameSpecificHOGMenuFactory.h"
#include "title/CGameSpecificUserSettings.h"
#include "title/CGameSpecificWindowElementFactory.h"
#include "title/CScoreEffect.h"

namespace titletest {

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
