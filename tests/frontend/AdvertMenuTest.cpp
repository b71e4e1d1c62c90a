// The advert menu: each line of the advert list belongs to the button of its number; only http:// and
// https:// addresses are attached, any other line is refused with a diagnostic naming the file and line.
#include <gtest/gtest.h>

#include "engine/TestFolders.h"
#include "frontend/hxCHOGAdvertMenu.h"
#include "gui/GuiTestSupport.h"
#include "gui/hxCButton.h"

namespace {

class AdvertMenu : public guitest::GuiTest {
  protected:
    // The menu with advert buttons of the given numbers, over the given advert list.
    hxCHOGAdvertMenu* OpenMenu(const std::vector<int>& buttons, const std::string& list) {
        TestFolders::Write(folders.Data() / hxCHOGAdvertMenu::kAdvertList, list);
        std::string layout = "hxCHOGAdvertMenu { name=\"AdvertMenuWindow\" ";
        for (int number : buttons)
            layout += "Button { name=\"AdvertPlayButton" + std::to_string(number) + "\" imageUp=up.png } ";
        layout += "Button { name=\"AdvertDoneButton\" imageUp=up.png } }";
        files[hxCHOGAdvertMenu::kLayout] = layout;
        testing::internal::CaptureStdout();
        auto* menu =
            dynamic_cast<hxCHOGAdvertMenu*>(manager->OpenLayout(hxCHOGAdvertMenu::kLayout, true, Root()));
        output = testing::internal::GetCapturedStdout();
        return menu;
    }
    std::vector<std::string> Addresses(const hxCHOGAdvertMenu& menu) {
        std::vector<std::string> addresses;
        for (const auto& ad : menu.GetAds())
            addresses.push_back(ad->address);
        return addresses;
    }

    TestFolders folders;
    std::string output;
};

TEST_F(AdvertMenu, LinesGoToTheButtonsOfTheirNumbersAndMissingButtonsUseUpTheirLines) {
    hxCHOGAdvertMenu* menu = OpenMenu(
        {1, 3},
        "https://fernwood.example.org/a\nhttps://fernwood.example.org/b\nhttp://fernwood.example.org/c");
    ASSERT_NE(menu, nullptr);
    // The last line has no line feed and counts all the same.
    EXPECT_EQ(Addresses(*menu),
              (std::vector<std::string>{"https://fernwood.example.org/a", "http://fernwood.example.org/c"}));
}

TEST_F(AdvertMenu, AListSavedWithWindowsLineEndsAttachesEveryAddress) {
    hxCHOGAdvertMenu* menu =
        OpenMenu({1, 2, 3},
                 "https://fernwood.example.org/a\r\nhttp://fernwood.example.org/b\r\nfile:///etc/passwd\r\n");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Addresses(*menu),
              (std::vector<std::string>{"https://fernwood.example.org/a", "http://fernwood.example.org/b"}));
    EXPECT_TRUE(dynamic_cast<hxCButton*>(menu->FindByName("AdvertPlayButton2"))->IsEnabled());
    // Stripping the line end does not let anything but a web page through.
    EXPECT_NE(output.find("gui/layouts/menus/adverts.txt line 3: refused \"file:///etc/passwd\""),
              std::string::npos)
        << output;
}

TEST_F(AdvertMenu, AnAddressThatIsNotAWebPageIsRefused) {
    hxCHOGAdvertMenu* menu = OpenMenu(
        {1, 2, 3, 4, 5},
        "https://fernwood.example.org/\nfile:///etc/passwd\n/usr/bin/xterm\nHTTPS://FERNWOOD.EXAMPLE.ORG/\n"
        "https://fernwood.example.org/\rx\n");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Addresses(*menu),
              (std::vector<std::string>{"https://fernwood.example.org/", "HTTPS://FERNWOOD.EXAMPLE.ORG/"}));
    EXPECT_NE(output.find("gui/layouts/menus/adverts.txt line 2: refused \"file:///etc/passwd\""),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("gui/layouts/menus/adverts.txt line 3: refused"), std::string::npos) << output;
    // A carriage return inside a line is not part of any address.
    EXPECT_NE(output.find("gui/layouts/menus/adverts.txt line 5: refused"), std::string::npos) << output;
    EXPECT_FALSE(dynamic_cast<hxCButton*>(menu->FindByName("AdvertPlayButton2"))->IsEnabled());
    EXPECT_TRUE(dynamic_cast<hxCButton*>(menu->FindByName("AdvertPlayButton4"))->IsEnabled());
}

} // namespace
