// The new-player dialog over the demo's own layouts and strings, without a screen: the fake GUI sprites and
// a profile manager with one player, "Wren", in a scratch user folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestSupport.h"
#include "engine/TStringTable.h"
#include "engine/TestFolders.h"
#include "frontend/hxCFrontEnd.h"
#include "frontend/hxCHOGNewPlayerMenu.h"
#include "gui/GuiTestSupport.h"
#include "gui/hxCButton.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCTextButton.h"
#include "platform/hxCStringTableRT.h"
#include "platform/hxCThreadManager.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCProfileManager.h"

using fernwood_test::DataFolder;
using fernwood_test::ReadWholeFile;

namespace {

class NewPlayerMenu : public guitest::GuiTest {
  protected:
    void SetUp() override {
        guitest::GuiTest::SetUp();
        for (const char* layout :
             {"gui/layouts/shared/styles.txt", hxCFrontEnd::kNewPlayerLayout, hxCFrontEnd::kInfoBoxLayout})
            files[layout] = ReadWholeFile(DataFolder() / layout);
        hxGetCore().threadManager.Set(&threads);
        hxGetPresentationSettings() = hxSPresentationSettings();
        TestFolders::Write(
            folders.User() / "globalValues.dat",
            hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
        TestFolders::Write(folders.User() / "user00.dat", hxCDataFile::BuildImage({{"casualMode", "1"}}));
        hxGetCore().profileManager.Set(new hxCProfileManager());
        engineStrings.LoadText(ReadWholeFile(DataFolder() / "strings/ui.txt"), "strings/ui.txt");
        strings = std::make_unique<hxCStringTableRT>(engineStrings);
        hxGetCore().stringTable.Set(strings.get());

        menu = dynamic_cast<hxCHOGNewPlayerMenu*>(
            manager->OpenLayout(hxCFrontEnd::kNewPlayerLayout, true, manager->GetRootWindow()));
        ASSERT_NE(menu, nullptr);
        manager->UpdateGui(16);
        field = dynamic_cast<hxCTextButton*>(menu->FindByName("NewPlayerTextField"));
        ASSERT_NE(field, nullptr);
    }

    void TearDown() override {
        delete hxGetCore().windowManager.Take(); // menus first: they hold actions the managers call
        manager = nullptr;
        hxGetCore().stringTable.Set(nullptr);
        delete hxGetCore().profileManager.Take();
        hxGetCore().threadManager.Set(nullptr);
        guitest::GuiTest::TearDown();
    }

    // One application update as the player's keys reach it: the keys typed since the last one, then the GUI.
    void Update(char typed = 0) {
        if (typed != 0) {
            hxGetKeyInputHandler()->SetPendingCharacter(static_cast<unsigned char>(typed));
            hxGetKeyInputHandler()->Dispatch();
        }
        manager->UpdateGui(16);
    }
    void ClickField() {
        manager->OnMouseDown(field->GetPosition());
        manager->OnMouseUp(field->GetPosition());
    }

    TestFolders folders;
    hxCThreadManager threads;
    RT50::TStringTable engineStrings;
    std::unique_ptr<hxCStringTableRT> strings;
    hxCHOGNewPlayerMenu* menu = nullptr;
    hxCTextButton* field = nullptr;
};

// A player clicks the field and types at once: every character lands, from the very first update after
// the click, and the prompt has gone.
TEST_F(NewPlayerMenu, CharactersTypedRightAfterClickingTheFieldAreKept) {
    ClickField();
    for (char typed : std::string("Robin"))
        Update(typed);
    for (int update = 0; update < 20; ++update) // well past the field's press animation
        Update();
    EXPECT_EQ(menu->GetName(), "Robin");
    EXPECT_EQ(field->GetLabelText(), "Robin");
    auto* ok = dynamic_cast<hxCButton*>(menu->FindByName("NewPlayerOkButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->IsEnabled());
}

// A name that only differs from a player's by its case or a blank at its end is refused with the
// "name in use" message, and no player is made.
TEST_F(NewPlayerMenu, ANameLikeAnExistingPlayersIsRefusedWithAMessage) {
    for (const char* typedName : {"wren", "Wren "}) {
        SCOPED_TRACE(typedName);
        ClickField();
        for (int update = 0; update < 20; ++update)
            Update();
        field->SetButtonText("");
        for (const char* c = typedName; *c != 0; ++c)
            Update(*c);
        Update('\r');
        Update();
        EXPECT_EQ(hxGetProfileManager()->GetProfileCount(), 1);
        auto* message = dynamic_cast<hxCTextBox*>(manager->FindWindowNamed("InfoBoxMessage"));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->GetText(), hxGetStringTable()->GetString("nameinuse"));
        manager->RequestClose(manager->FindWindowNamed("InfoBoxWindow"), false);
        Update();
    }
}

} // namespace
