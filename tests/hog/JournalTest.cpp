// The journal: a page per unlocked entry with its own layout or the shared one, its picture, the page
// buttons enabled only where there is a page to go to, the page kept in the player's settings, and the
// marks of finished journal tasks.
#include <gtest/gtest.h>

#include <memory>

#include "gui/GuiTestSupport.h"
#include "gui/hxCButton.h"
#include "gui/hxCPanel.h"
#include "hog/hxCHOGJournal.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"

namespace {

const char* const kPage = R"(
hxCHOGJournal {
    name "JournalWindow"
    width 1366
    height 768
    Panel {
        name "JournalBackground"
        image=book.png
    }
    Panel {
        name "JournalOverlay"
        image=entry0.png
    }
    %TASKS%
    Button {
        name "JournalPrevPageButton"
        imageUp=left.png
    }
    Button {
        name "JournalNextPageButton"
        imageUp=right.png
    }
    Button {
        name "JournalExitButton"
        imageUp=exit.png
    }
})";

std::string PageWith(const std::string& tasks) {
    std::string page = kPage;
    page.replace(page.find("%TASKS%"), 7, tasks);
    return page;
}

class Journal : public guitest::GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        hxGetCore().profileManager.Set(&profiles);
        profiles.SetUserSettings(std::make_unique<hxCUserSettings>(std::string()));
        files[hxCHOGJournal::kSharedLayout] = PageWith("");
        // Entry 7 has a page of its own with the marks of two tasks.
        files["gui/layouts/journal/entry7.txt"] = PageWith(R"(
    Panel {
        name "REQ-compass"
        fadeAlphaPercentage 100
        width 30
        height 30
    }
    Panel {
        name "REQ-lantern"
        fadeAlphaPercentage 100
        width 30
        height 30
    })");
    }
    void TearDown() override {
        hxGetCore().profileManager.Set(nullptr);
        GuiTest::TearDown();
    }
    hxCUserSettings& Settings() { return *profiles.GetUserSettings(); }
    hxCWindow* Window() {
        manager->AttachPendingWindows();
        return manager->FindWindowNamed("JournalWindow");
    }
    bool Enabled(const char* button) {
        return dynamic_cast<hxCButton*>(Window()->FindByName(button))->IsEnabled();
    }
    std::string Picture() {
        auto* overlay = dynamic_cast<hxCPanel*>(Window()->FindByName("JournalOverlay"));
        return guitest::Fake(overlay->GetSprite())->path;
    }

    hxCProfileManager profiles;
};

TEST_F(Journal, PagesFollowTheUnlockedEntries) {
    for (int entry : {0, 4, 7})
        Settings().AddJournalEntry(entry);
    struct Case {
        int page;
        bool previous;
        bool next;
        const char* picture;
    };
    const Case cases[] = {
        {0, false, true, "gui/graphics/journal/entry0.png"},
        {1, true, true, "gui/graphics/journal/entry4.png"},
        {2, true, false, "gui/graphics/journal/entry7.png"},
    };
    for (const Case& c : cases) {
        Settings().SetJournalPage(c.page);
        ASSERT_TRUE(hxCHOGJournal::OpenJournal());
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Enabled("JournalPrevPageButton"), c.previous) << c.page;
        EXPECT_EQ(Enabled("JournalNextPageButton"), c.next) << c.page;
        EXPECT_EQ(Picture(), c.picture);
        EXPECT_EQ(Window()->FindByName("REQ-compass") != nullptr, c.page == 2)
            << "entry 7 has its own layout";
        manager->RequestClose(Window(), false);
    }
    // A page outside the entries opens nothing.
    Settings().SetJournalPage(3);
    EXPECT_FALSE(hxCHOGJournal::OpenJournal());
}

// The bar's journal button opens the journal at the page of the scene being played, which becomes the
// player's page; a scene whose entry is not unlocked leaves the player's page as it is.
TEST_F(Journal, OpensAtTheScenesOwnPage) {
    for (int entry : {0, 4, 7})
        Settings().AddJournalEntry(entry);
    struct Case {
        int sceneEntry;
        int page;
        const char* picture;
    };
    const Case cases[] = {
        {7, 2, "gui/graphics/journal/entry7.png"},
        {4, 1, "gui/graphics/journal/entry4.png"},
        {5, 1, "gui/graphics/journal/entry4.png"}, // not unlocked: the page stays
        {-1, 1, "gui/graphics/journal/entry4.png"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(hxCHOGJournal::OpenJournalAtEntry(c.sceneEntry)) << c.sceneEntry;
        EXPECT_EQ(Settings().GetJournalPage(), c.page) << c.sceneEntry;
        EXPECT_EQ(Picture(), c.picture) << c.sceneEntry;
        manager->RequestClose(Window(), false);
    }
}

TEST_F(Journal, PageButtonsTurnThePageAndExitCloses) {
    Settings().AddJournalEntry(0);
    Settings().AddJournalEntry(2);
    ASSERT_TRUE(hxCHOGJournal::OpenJournal());
    Window()->FindByName("JournalNextPageButton")->GetAction()->Invoke();
    EXPECT_EQ(Settings().GetJournalPage(), 1);
    EXPECT_EQ(Picture(), "gui/graphics/journal/entry2.png");
    Window()->FindByName("JournalPrevPageButton")->GetAction()->Invoke();
    EXPECT_EQ(Settings().GetJournalPage(), 0);
    EXPECT_EQ(Picture(), "gui/graphics/journal/entry0.png");
    Window()->FindByName("JournalExitButton")->GetAction()->Invoke();
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(Journal, FinishedTasksShowTheirMarks) {
    Settings().AddJournalEntry(7);
    Settings().AddJournalTask("REQ-compass");
    ASSERT_TRUE(hxCHOGJournal::OpenJournal());
    auto backing = [this](const char* name) {
        return Window()->FindByName(name)->GetBackingSprite()->IsVisible();
    };
    EXPECT_TRUE(backing("REQ-compass"));
    EXPECT_FALSE(backing("REQ-lantern"));
    EXPECT_TRUE(Window()->FindByName("REQ-compass")->GetBackingSprite()->IsInScene());
}

} // namespace
