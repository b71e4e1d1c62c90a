// The options, language and credits menus over the demo's own layouts and strings, without a screen: the
// fake GUI sprites, the real audio manager on the silent output, a profile manager with one player in a
// scratch user folder, and a platform whose display answers the test decides.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/TAudioTestSupport.h"
#include "engine/TStringTable.h"
#include "engine/TestFolders.h"
#include "frontend/hxCFrontEnd.h"
#include "frontend/hxCHOGCreditsMenu.h"
#include "frontend/hxCHOGLanguageMenu.h"
#include "frontend/hxCHOGOptionsMenu.h"
#include "gui/GuiTestSupport.h"
#include "gui/hxCButton.h"
#include "gui/hxCCheckBox.h"
#include "gui/hxCSlider.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCTextButton.h"
#include "hog/hxCCollectionListComponent.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxCCursorSwitch.h"
#include "platform/hxCStringTableRT.h"
#include "platform/hxCThreadManager.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCProfileManager.h"

using fernwood_test::DataFolder;
using fernwood_test::ReadWholeFile;

namespace {

// The display as the test sets it; screen-mode requests are recorded.
class DisplayPlatform : public guitest::FakePlatform {
  public:
    bool IsWindowedAvailable() override { return windowedAvailable; }
    bool IsWideScreenAvailable() override { return wideScreenAvailable; }
    void RequestScreenMode(bool wide, bool full) override {
        requests.push_back({wide, full});
        hxCPlatformRT::RequestScreenMode(wide, full);
    }
    struct Request {
        bool wideScreen;
        bool fullScreen;
    };
    bool windowedAvailable = true;
    bool wideScreenAvailable = true;
    std::vector<Request> requests;
};

class OptionsMenus : public guitest::GuiTest {
  public:
    using guitest::GuiTest::manager;

    void SetUp() override {
        guitest::GuiTest::SetUp();
        display = new DisplayPlatform();
        display->wideScreen = true;
        delete hxGetCore().platform.Take();
        hxGetCore().platform.Set(display);
        platform = display;
        for (const char* layout : {"gui/layouts/shared/styles.txt", "gui/layouts/menus/optionsMenu.txt",
                                   "gui/layouts/menus/infoBox.txt", "gui/layouts/menus/creditsScreen.txt",
                                   "gui/layouts/menus/languageMenu.txt", "gui/layouts/menus/mainMenu.txt"})
            files[layout] = ReadWholeFile(DataFolder() / layout);

        audioOutput = std::make_unique<AudioTestOutput>(RT50::TAudioOutput::Silent);
        hxGetCore().audioManager.Set(new hxCAudioManagerRT());
        hxGetCore().threadManager.Set(&threads);
        hxGetPresentationSettings() = hxSPresentationSettings();
        hxGetCore().muteAll = false;
        TestFolders::Write(
            folders.User() / "globalValues.dat",
            hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
        TestFolders::Write(folders.User() / "user00.dat", hxCDataFile::BuildImage({{"sfxVol", "600"},
                                                                                   {"musicVol", "500"},
                                                                                   {"fullScr", "1"},
                                                                                   {"wideScr", "1"},
                                                                                   {"muteAll", "0"},
                                                                                   {"customCursor", "1"},
                                                                                   {"casualMode", "1"}}));
        hxGetCore().profileManager.Set(new hxCProfileManager());

        engineStrings.LoadText(ReadWholeFile(DataFolder() / "strings/ui.txt"), "strings/ui.txt");
        engineStrings.LoadText(ReadWholeFile(DataFolder() / "strings/items.txt"), "strings/items.txt");
        strings = std::make_unique<hxCStringTableRT>(engineStrings);
        hxGetCore().stringTable.Set(strings.get());
        hxCCursorSwitch::SetHandler([this](bool on) { cursorShown.push_back(on); });
        cursorShown.clear();
    }

    void TearDown() override {
        hxCCursorSwitch::SetHandler(nullptr);
        hxCCursorSwitch::SetCustomCursor(true);
        delete hxGetCore().windowManager.Take(); // menus first: they hold actions the managers call
        manager = nullptr;
        hxGetCore().stringTable.Set(nullptr);
        delete hxGetCore().profileManager.Take();
        delete hxGetCore().audioManager.Take();
        hxGetCore().threadManager.Set(nullptr);
        audioOutput.reset();
        guitest::GuiTest::TearDown();
    }

    hxCDataFile& PlayerFile() { return *hxGetProfileManager()->GetUserSettings()->GetPlayerFile(); }
    template <class Element> Element* Named(const std::string& name) {
        return dynamic_cast<Element*>(manager->FindWindowNamed(name));
    }
    // A click on a button as the player makes it: the press, then updates until its action has run.
    void Click(const std::string& buttonName) {
        auto* button = Named<hxCButton>(buttonName);
        ASSERT_NE(button, nullptr) << buttonName;
        button->Press();
        for (int update = 0; update < 4; ++update)
            manager->UpdateGui(100);
    }
    float GroupVolume(int group) { return RT50::GetSoundGroupVolume(group); }

    TestFolders folders;
    DisplayPlatform* display = nullptr;
    std::unique_ptr<AudioTestOutput> audioOutput;
    hxCThreadManager threads;
    RT50::TStringTable engineStrings;
    std::unique_ptr<hxCStringTableRT> strings;
    std::vector<bool> cursorShown; // what the cursor switch was told
};

// One control of the options menu: what the player does, and what must follow.
struct OptionRow {
    const char* control;
    void (*change)(hxCHOGOptionsMenu& menu, OptionsMenus& test);
    void (*check)(OptionsMenus& test);
};

// CTest shows a parameter in the test's name: the control rather than the raw bytes.
void PrintTo(const OptionRow& row, std::ostream* out) {
    *out << row.control;
}

const OptionRow kOptionRows[] = {
    {"MuteAll",
     [](hxCHOGOptionsMenu&, OptionsMenus& t) { t.Named<hxCCheckBox>("OptionsToggleMute")->Toggle(); },
     [](OptionsMenus& t) {
         EXPECT_TRUE(hxGetCore().muteAll);
         EXPECT_EQ(t.PlayerFile().GetInt("muteAll"), 1);
         EXPECT_EQ(t.GroupVolume(hxIAudioManager::kGroupEffects), 0.0f);
         EXPECT_EQ(t.GroupVolume(hxIAudioManager::kGroupMusic), 0.0f);
     }},
    {"CustomPointer",
     [](hxCHOGOptionsMenu&, OptionsMenus& t) { t.Named<hxCCheckBox>("OptionsToggleCursor")->Toggle(); },
     [](OptionsMenus& t) {
         EXPECT_FALSE(hxGetPresentationSettings().customCursor);
         EXPECT_EQ(t.PlayerFile().GetInt("customCursor"), 0);
         ASSERT_FALSE(t.cursorShown.empty());
         EXPECT_FALSE(t.cursorShown.back());
     }},
    {"EffectsVolumeAtTheEndOfADrag",
     [](hxCHOGOptionsMenu&, OptionsMenus& t) {
         auto* slider = t.Named<hxCSlider>("OptionsSfxVolumeSlider");
         ASSERT_NE(slider, nullptr);
         const hxSPoint grab{slider->GetKnobX(), slider->GetPosition().y};
         ASSERT_TRUE(slider->OnMouseDown(grab));
         slider->OnMouseMove({grab.x - 96, grab.y + 200}); // 0.3 of the track to the left, off the bar
         t.manager->UpdateGui(16);
         // nothing audible changes until the knob is let go
         EXPECT_FLOAT_EQ(t.GroupVolume(hxIAudioManager::kGroupEffects), 0.6f);
         EXPECT_EQ(t.PlayerFile().GetInt("sfxVol"), 600);
         slider->OnMouseUp({grab.x - 96, grab.y});
     },
     [](OptionsMenus& t) {
         EXPECT_EQ(hxGetPresentationSettings().sfxVolume, 300);
         EXPECT_EQ(t.PlayerFile().GetInt("sfxVol"), 300);
         EXPECT_FLOAT_EQ(t.GroupVolume(hxIAudioManager::kGroupEffects), 0.3f);
     }},
    {"MusicVolumeWhileDragged",
     [](hxCHOGOptionsMenu& menu, OptionsMenus& t) {
         menu.SetMusicVolume(0.4567f);
         t.manager->UpdateGui(16);
     },
     [](OptionsMenus& t) {
         EXPECT_EQ(hxGetPresentationSettings().musicVolume, 456);
         EXPECT_EQ(t.PlayerFile().GetInt("musicVol"), 456);
         EXPECT_FLOAT_EQ(t.GroupVolume(hxIAudioManager::kGroupMusic), 0.456f);
         EXPECT_FLOAT_EQ(t.GroupVolume(hxIAudioManager::kGroupEffects), 0.6f);
     }},
    {"Windowed",
     [](hxCHOGOptionsMenu&, OptionsMenus& t) { t.Named<hxCCheckBox>("OptionsToggleFullScreen")->Toggle(); },
     [](OptionsMenus& t) {
         ASSERT_EQ(t.display->requests.size(), 1u);
         EXPECT_FALSE(t.display->requests[0].fullScreen);
         EXPECT_TRUE(t.display->requests[0].wideScreen);
         EXPECT_EQ(t.PlayerFile().GetInt("fullScr"), 1); // stored by Done
     }},
    {"WindowedWhereNoWindowFits",
     [](hxCHOGOptionsMenu&, OptionsMenus& t) {
         t.display->windowedAvailable = false;
         t.Named<hxCCheckBox>("OptionsToggleFullScreen")->Toggle();
         t.manager->UpdateGui(16);
     },
     [](OptionsMenus& t) {
         EXPECT_TRUE(t.display->requests.empty());
         EXPECT_TRUE(t.Named<hxCCheckBox>("OptionsToggleFullScreen")->GetValue());
         auto* message = t.Named<hxCTextBox>("InfoBoxMessage");
         ASSERT_NE(message, nullptr);
         EXPECT_EQ(message->GetText(), "Your display cannot show this mode.");
     }},
    {"FourToThree",
     [](hxCHOGOptionsMenu&, OptionsMenus& t) { t.Named<hxCCheckBox>("OptionsToggleWideScreen")->Toggle(); },
     [](OptionsMenus& t) {
         ASSERT_EQ(t.display->requests.size(), 1u);
         EXPECT_FALSE(t.display->requests[0].wideScreen);
         EXPECT_TRUE(t.display->requests[0].fullScreen);
     }},
    {"WideScreenWhereTheDisplayHasNone",
     [](hxCHOGOptionsMenu&, OptionsMenus& t) {
         t.display->wideScreen = false;
         t.display->wideScreenAvailable = false;
         t.manager->RequestClose(t.manager->FindWindowNamed("OptionsMenuWindow"), false);
         hxCHOGOptionsMenu::Open(nullptr, false);
         t.manager->AttachPendingWindows();
         t.Named<hxCCheckBox>("OptionsToggleWideScreen")->Toggle();
         t.manager->UpdateGui(16);
     },
     [](OptionsMenus& t) {
         EXPECT_TRUE(t.display->requests.empty());
         EXPECT_FALSE(t.Named<hxCCheckBox>("OptionsToggleWideScreen")->GetValue());
         EXPECT_NE(t.manager->FindWindowNamed("InfoBoxWindow"), nullptr);
     }},
    {"DoneStoresTheScreenModesAndSaves",
     [](hxCHOGOptionsMenu&, OptionsMenus& t) {
         t.Named<hxCCheckBox>("OptionsToggleFullScreen")->Toggle();
         t.Named<hxCCheckBox>("OptionsToggleWideScreen")->Toggle();
         t.Click("OptionsDoneButton");
     },
     [](OptionsMenus& t) {
         EXPECT_EQ(t.manager->FindWindowNamed("OptionsMenuWindow"), nullptr);
         EXPECT_FALSE(hxGetPresentationSettings().fullScreen);
         EXPECT_FALSE(hxGetPresentationSettings().wideScreen);
         hxCDataFile saved("user00"); // the file on disk
         EXPECT_EQ(saved.GetInt("fullScr"), 0);
         EXPECT_EQ(saved.GetInt("wideScr"), 0);
         EXPECT_EQ(saved.GetInt("musicVol"), 500);
         EXPECT_EQ(saved.GetInt("sfxVol"), 600);
     }},
};

class OptionChanges : public OptionsMenus, public testing::WithParamInterface<OptionRow> {};

// Each control changes its setting in memory and in the player's file and has its effect: the group
// volumes, a screen-mode request (or its refusal), the pointer. Screen modes are stored by Done, which saves.
TEST_P(OptionChanges, StoreTheSettingAndHaveTheirEffect) {
    auto* menu = hxCHOGOptionsMenu::Open(nullptr, false);
    ASSERT_NE(menu, nullptr);
    manager->AttachPendingWindows();
    ASSERT_TRUE(display->requests.empty());
    GetParam().change(*menu, *this);
    GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(OptionsMenus, OptionChanges, testing::ValuesIn(kOptionRows),
                         [](const testing::TestParamInfo<OptionRow>& info) { return info.param.control; });

// Pressing Done without a change starts no save (nothing is written and no saving message shows).
TEST_F(OptionsMenus, DoneWithoutAChangeSavesNothing) {
    hxGetProfileManager()->SaveAll(false);
    manager->UpdateGui(16);
    const std::string before = ReadWholeFile(folders.User() / "user00.dat");
    hxCHOGOptionsMenu::Open(nullptr, false);
    manager->AttachPendingWindows();
    const int jobsBefore = threads.StartJob([](void*) {}, nullptr, 0.0f);
    Click("OptionsDoneButton");
    EXPECT_EQ(threads.StartJob([](void*) {}, nullptr, 0.0f), jobsBefore + 1);
    EXPECT_EQ(ReadWholeFile(folders.User() / "user00.dat"), before);
}

// During play the screen-mode switches and the language button are left out: when the pause menu opens
// the options, when a game level is open, and (the language alone) when no main menu is open.
TEST_F(OptionsMenus, DuringPlayScreenAndLanguageControlsAreLeftOut) {
    struct Row {
        const char* opener;
        bool fromPauseMenu;
        bool levelOpen;
        bool mainMenuOpen;
        bool screenSwitches;
        bool languageButton;
    };
    const Row rows[] = {
        {"main menu", false, false, true, true, true},
        {"pause menu", true, true, false, false, false},
        {"pause menu, flag alone", true, false, true, false, false},
        {"a level", false, true, true, false, false},
        {"no main menu", false, false, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.opener);
        hxCWindow* level = nullptr;
        hxCWindow* mainMenu = nullptr;
        if (row.levelOpen) {
            level = Open("Panel { name \"hxCHOGGameLevel\" }", false);
            manager->AttachPendingWindows();
        }
        if (row.mainMenuOpen) {
            mainMenu = Open("Panel { name \"MainMenuWindow\" }", false);
            manager->AttachPendingWindows();
        }
        auto* menu = hxCHOGOptionsMenu::Open(nullptr, row.fromPauseMenu);
        ASSERT_NE(menu, nullptr);
        manager->UpdateGui(16);
        EXPECT_EQ(manager->FindWindowNamed("OptionsToggleFullScreen") != nullptr, row.screenSwitches);
        EXPECT_EQ(manager->FindWindowNamed("OptionsToggleWideScreen") != nullptr, row.screenSwitches);
        EXPECT_EQ(Named<hxCButton>("OptionsLanguageButton")->IsEnabled(), row.languageButton);
        EXPECT_NE(manager->FindWindowNamed("OptionsToggleMute"), nullptr);
        EXPECT_NE(manager->FindWindowNamed("OptionsToggleCursor"), nullptr);
        for (hxCWindow* window : {static_cast<hxCWindow*>(menu), level, mainMenu})
            if (window != nullptr)
                manager->RequestClose(window, false);
    }
}

// A message that comes up over a level being played (a save that failed as the level began) closes back into
// the level; only with neither a level nor a main menu does closing it bring up the main menu.
TEST_F(OptionsMenus, ClosingAMessageOverALevelReturnsToTheLevel) {
    for (const bool levelOpen : {true, false}) {
        SCOPED_TRACE(levelOpen ? "over a level" : "over nothing");
        hxCWindow* level = nullptr;
        if (levelOpen) {
            level = Open("Panel { name \"hxCHOGGameLevel\" }", false);
            manager->AttachPendingWindows();
        }
        ASSERT_NE(hxCFrontEnd::OpenModal(hxCFrontEnd::kInfoBoxLayout, nullptr), nullptr);
        manager->AttachPendingWindows();
        Click("InfoBoxButton");
        EXPECT_EQ(manager->FindWindowNamed("InfoBoxWindow"), nullptr);
        hxCWindow* mainMenu = manager->FindWindowNamed("MainMenuWindow");
        EXPECT_EQ(mainMenu != nullptr, !levelOpen);
        for (hxCWindow* window : {level, mainMenu})
            if (window != nullptr)
                manager->RequestClose(window, false);
    }
}

// Alt+Enter turns full screen into a window and back, stores it like the option and shows it in an open
// options menu; where no window fits it changes nothing.
TEST_F(OptionsMenus, AltEnterSwitchesFullScreenAndStoresIt) {
    hxCHOGOptionsMenu::ToggleFullScreenByKey();
    ASSERT_EQ(display->requests.size(), 1u);
    EXPECT_FALSE(display->requests[0].fullScreen);
    EXPECT_FALSE(hxGetPresentationSettings().fullScreen);
    EXPECT_EQ(PlayerFile().GetInt("fullScr"), 0);

    auto* menu = hxCHOGOptionsMenu::Open(nullptr, false);
    manager->AttachPendingWindows();
    EXPECT_FALSE(Named<hxCCheckBox>("OptionsToggleFullScreen")->GetValue());
    hxCHOGOptionsMenu::ToggleFullScreenByKey();
    EXPECT_TRUE(menu->IsFullScreen());
    EXPECT_TRUE(Named<hxCCheckBox>("OptionsToggleFullScreen")->GetValue());
    EXPECT_EQ(PlayerFile().GetInt("fullScr"), 1);

    display->windowedAvailable = false;
    display->requests.clear();
    hxCHOGOptionsMenu::ToggleFullScreenByKey();
    EXPECT_TRUE(display->requests.empty());
    EXPECT_TRUE(menu->IsFullScreen());
}

// Unticking wide screen in the main menu's options: once the display is 4:3, the main menu behind is built
// again from its 4:3 layout instead of showing the wide one cropped.
TEST_F(OptionsMenus, UntickingWideScreenBuildsTheMainMenuAgainForTheNarrowScreen) {
    files["gui/layouts/menus/mainMenu_ws.txt"] =
        ReadWholeFile(DataFolder() / "gui/layouts/menus/mainMenu_ws.txt");
    ASSERT_NE(hxCFrontEnd::OpenMainMenu(), nullptr);
    manager->AttachPendingWindows();
    ASSERT_NE(Named<hxCWindow>("MainMenuTitle"), nullptr);
    EXPECT_EQ(Named<hxCWindow>("MainMenuTitle")->GetPosition().x, 683 - 290); // the wide arrangement
    Click("MainMenuOptionsButton");
    auto* wide = Named<hxCCheckBox>("OptionsToggleWideScreen");
    ASSERT_NE(wide, nullptr);
    wide->Toggle();
    ASSERT_FALSE(display->requests.empty());
    EXPECT_FALSE(display->requests.back().wideScreen);
    display->wideScreen = false; // the platform applies the request at the next input event
    Click("OptionsDoneButton");
    EXPECT_EQ(Named<hxCWindow>("OptionsMenuWindow"), nullptr);
    manager->UpdateGui(16);
    auto* title = Named<hxCWindow>("MainMenuTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetPosition().x, 683); // the 4:3 arrangement, inside the centre columns
    EXPECT_EQ(PlayerFile().GetInt("wideScr"), 0);
}

// Choosing French in the language menu rebuilds the main menu with every text in French, is kept in the
// global values file, and gives the scenes' items their French names.
TEST_F(OptionsMenus, ChoosingFrenchSwitchesEveryTextOfTheMainMenuAndTheItemNames) {
    TestFolders::Write(folders.Data() / "strings/fr/ui.txt",
                       ReadWholeFile(DataFolder() / "strings/fr/ui.txt"));
    TestFolders::Write(folders.Data() / "strings/fr/items.txt",
                       ReadWholeFile(DataFolder() / "strings/fr/items.txt"));
    RT50::SetDataFolder(folders.Data().string());
    RT50::TStringTable french;
    french.LoadText(ReadWholeFile(DataFolder() / "strings/fr/ui.txt"), "fr/ui.txt");
    french.LoadText(ReadWholeFile(DataFolder() / "strings/fr/items.txt"), "fr/items.txt");
    RT50::TStringTable englishTable;
    englishTable.LoadText(ReadWholeFile(DataFolder() / "strings/ui.txt"), "ui.txt");

    // The texts a main menu shows, by element name.
    auto shownTexts = [this]() {
        std::map<std::string, std::pair<std::string, std::string>> shown; // name -> (key, text)
        hxCWindow* menu = manager->FindWindowNamed("MainMenuWindow");
        std::vector<hxCWindow*> pending{menu};
        while (!pending.empty()) {
            hxCWindow* window = pending.back();
            pending.pop_back();
            for (const auto& child : window->GetChildren())
                pending.push_back(child.get());
            if (auto* button = dynamic_cast<hxCTextButton*>(window))
                shown[window->GetName()] = {button->GetLabelKey(), button->GetLabelText()};
            else if (auto* box = dynamic_cast<hxCTextBox*>(window))
                shown[window->GetName()] = {box->GetTextKey(), box->GetText()};
        }
        return shown;
    };

    ASSERT_NE(hxCFrontEnd::OpenMainMenu(), nullptr);
    manager->AttachPendingWindows();
    const auto english = shownTexts();
    Click("MainMenuOptionsButton");
    ASSERT_NE(manager->FindWindowNamed("OptionsMenuWindow"), nullptr);
    Click("OptionsLanguageButton");
    EXPECT_EQ(manager->FindWindowNamed("MainMenuWindow"), nullptr);
    ASSERT_NE(manager->FindWindowNamed("LanguageMenuWindow"), nullptr);
    Click("LangFrButton");
    EXPECT_EQ(manager->FindWindowNamed("LanguageMenuWindow"), nullptr);
    ASSERT_NE(manager->FindWindowNamed("MainMenuWindow"), nullptr);
    EXPECT_EQ(strings->GetLanguage(), 1);
    EXPECT_EQ(hxGetProfileManager()->GetGlobalValues().GetInt("language"), 1);

    const auto shown = shownTexts();
    ASSERT_EQ(shown.size(), english.size());
    int switched = 0;
    for (const auto& [name, keyAndText] : shown) {
        const std::string& key = keyAndText.first;
        if (key.empty() || key == "empty")
            continue;
        ASSERT_TRUE(french.Has(key)) << key;
        if (french.GetText(key) == englishTable.GetText(key))
            continue; // the same word in both languages
        EXPECT_NE(keyAndText.second, english.at(name).second) << name;
        ++switched;
    }
    EXPECT_GE(switched, 5);
    EXPECT_NE(shown.at("MainMenuWelcomeMessage").second.find("Bon retour, Wren"), std::string::npos);

    // item names: every item of strings/items.txt has its French name
    std::istringstream items(ReadWholeFile(DataFolder() / "strings/items.txt"));
    int named = 0;
    for (std::string line; std::getline(items, line);) {
        const size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos)
            continue;
        std::string key = line.substr(0, equals);
        key.erase(key.find_last_not_of(' ') + 1);
        ASSERT_TRUE(french.Has(key)) << key;
        EXPECT_EQ(hxCCollectionListComponent::GetDisplayText(key), french.GetText(key));
        ++named;
    }
    EXPECT_GT(named, 40);
    EXPECT_EQ(hxCCollectionListComponent::GetDisplayText("REQ-trowel"), "Transplantoir");
}

// Every interface text has its French text.
TEST(FrenchStrings, EveryInterfaceKeyHasAFrenchText) {
    RT50::TStringTable french;
    french.LoadText(ReadWholeFile(DataFolder() / "strings/fr/ui.txt"), "fr/ui.txt");
    std::istringstream lines(ReadWholeFile(DataFolder() / "strings/ui.txt"));
    for (std::string line; std::getline(lines, line);) {
        const size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos)
            continue;
        std::string key = line.substr(0, equals);
        key.erase(key.find_last_not_of(' ') + 1);
        EXPECT_TRUE(french.Has(key)) << key;
    }
}

// Texts that speak to the player say "vous" in French, as every screen does; only the characters' own lines
// say "tu" to each other.
TEST(FrenchStrings, TheTutorialAndTheJournalSpeakToThePlayerAsVous) {
    std::istringstream lines(ReadWholeFile(DataFolder() / "strings/fr/story.txt"));
    int checked = 0;
    for (std::string line; std::getline(lines, line);) {
        const size_t equals = line.find(" = ");
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        if (key.rfind("tutorial-", 0) != 0 && key.rfind("journaltext", 0) != 0 && key != "storyintro")
            continue;
        ++checked;
        std::string words = " " + line.substr(equals + 3) + " ";
        for (char& c : words)
            if (c == ',' || c == '.' || c == '?' || c == '!' || c == '-')
                c = ' ';
        for (const char* informal : {" tu ", " te ", " t'", " ton ", " ta ", " tes ", " toi "})
            EXPECT_EQ(words.find(informal), std::string::npos) << key << ": \"" << informal << "\"";
        for (const char* imperative : {" Clique ", " Trouve ", " Ramasse ", " Retrouve "})
            EXPECT_EQ(words.find(imperative), std::string::npos) << key << ": \"" << imperative << "\"";
    }
    EXPECT_GE(checked, 10);
}

// Credits texts in brackets are headings: shown bare, in yellow; others are left as they are.
TEST_F(OptionsMenus, CreditsHeadingsLoseTheirBracketsAndTurnYellow) {
    struct Row {
        const char* text;
        const char* shown;
        bool heading;
    };
    const Row rows[] = {
        {"[Fonts]", "Fonts", true},
        {"[Fonts] and more", "Fonts and more", true},
        {"[Open", "Open", true},
        {"Made [by] us", "Made [by] us", false},
        {"", "", false},
    };
    for (const Row& row : rows) {
        bool heading = false;
        EXPECT_EQ(hxCHOGCreditsMenu::HeadingText(row.text, heading), row.shown) << row.text;
        EXPECT_EQ(heading, row.heading) << row.text;
    }
    auto* options = hxCHOGOptionsMenu::Open(nullptr, false);
    manager->AttachPendingWindows();
    Click("OptionsCreditsButton");
    ASSERT_NE(manager->FindWindowNamed("CreditsScreenWindow"), nullptr);
    auto* heading = Named<hxCTextBox>("CreditsText0");
    auto* line = Named<hxCTextBox>("CreditsText1");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->GetText(), "Made by");
    auto colour = guitest::FakeText(heading->GetTextSprite())->colour;
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetBlue(), 0.0f);
    EXPECT_EQ(line->GetText(), "The Fernwood team");
    for (int number = 0; number <= 8; ++number)
        EXPECT_NE(manager->FindWindowNamed("CreditsText" + std::to_string(number)), nullptr) << number;
    Click("CreditsScreenDoneButton");
    EXPECT_EQ(manager->FindWindowNamed("CreditsScreenWindow"), nullptr);
    EXPECT_EQ(manager->FindWindowNamed("OptionsMenuWindow"), options);
}

} // namespace
