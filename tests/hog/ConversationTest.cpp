// Conversations: the keys and paths a line is found by, which character speaks each message, the names of a
// scene's opening and closing conversations, and the panel played line by line, going on without a missing
// voice or portrait.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/TestFolders.h"
#include "gui/GuiTestSupport.h"
#include "gui/hxCPanel.h"
#include "gui/hxCTextBox.h"
#include "platform/hxIStringTable.h"
#include "play/hxCHOGConversationPanel.h"

namespace {

using Texts = std::map<std::string, std::string>;

hxCHOGConversationPanel::TextLookup LookupOf(const Texts& texts) {
    return [&texts](const std::string& key) {
        auto found = texts.find(key);
        return found != texts.end() ? found->second : std::string();
    };
}

TEST(Conversation, LinesAreFoundByCharacterAndMessage) {
    EXPECT_EQ(hxCHOGConversationPanel::LineKey("garden", 1, 3), "gardenc1m3");
    EXPECT_EQ(hxCHOGConversationPanel::LineKey("ACT2-garden-pre", 25, 12), "ACT2-garden-prec25m12");
    EXPECT_EQ(hxCHOGConversationPanel::VoicePath("garden", 2, 1), "audio/speech/gardenc2m1.ogg");
    EXPECT_EQ(hxCHOGConversationPanel::PortraitPath(3), "gui/graphics/characters/character3.png");
    EXPECT_EQ(hxCHOGConversationPanel::AnimationPath(3), "gui/graphics/characters/character3.xml");
}

TEST(Conversation, EachMessageIsSpokenByTheNextCharacterWhoHasIt) {
    struct Case {
        Texts texts;
        std::vector<int> speakers; // of messages 1, 2, ... until nobody has one (0)
    };
    const Case cases[] = {
        // two characters taking turns, then the first again
        {{{"gardenc1m1", "a"}, {"gardenc2m2", "b"}, {"gardenc1m3", "c"}}, {1, 2, 1, 0}},
        // a lone third character: 1 and 2 are passed over
        {{{"gardenc3m1", "a"}}, {3, 0}},
        // the search goes on from the last speaker and wraps after 25
        {{{"gardenc25m1", "a"}, {"gardenc2m2", "b"}, {"gardenc1m3", "c"}}, {25, 2, 1, 0}},
        // a gap in the message numbers ends the conversation
        {{{"gardenc1m1", "a"}, {"gardenc1m3", "c"}}, {1, 0}},
        // nothing for message 1: no conversation at all
        {{{"gardenc1m2", "b"}}, {0}},
    };
    for (const Case& c : cases) {
        auto lookup = LookupOf(c.texts);
        EXPECT_EQ(hxCHOGConversationPanel::ConversationExists(lookup, "garden"), c.speakers.front() != 0);
        int speaker = 1;
        for (size_t message = 1; message <= c.speakers.size(); ++message) {
            const int found =
                hxCHOGConversationPanel::FindSpeaker(lookup, "garden", speaker, static_cast<int>(message));
            EXPECT_EQ(found, c.speakers[message - 1]) << c.texts.begin()->first << " message " << message;
            speaker = found != 0 ? found : speaker;
        }
    }
}

TEST(Conversation, ScenesOpenAndCloseTheirActsByName) {
    EXPECT_EQ(hxCHOGConversationPanel::OpeningConversationName("scenes/garden/garden.txt", 1), "garden-pre");
    EXPECT_EQ(hxCHOGConversationPanel::OpeningConversationName("scenes/garden/garden.txt", 2),
              "ACT2-garden-pre");
    EXPECT_EQ(hxCHOGConversationPanel::OpeningConversationName("scenes/map/map.lua", 1), "map-pre");
    const Texts plain = {{"ACT2-gardenc1m1", "a"}};
    const Texts post = {{"ACT2-garden-postc1m1", "a"}};
    EXPECT_EQ(
        hxCHOGConversationPanel::ClosingConversationName(LookupOf(plain), "scenes/garden/garden.txt", 2),
        "ACT2-garden");
    EXPECT_EQ(hxCHOGConversationPanel::ClosingConversationName(LookupOf(post), "scenes/garden/garden.txt", 2),
              "ACT2-garden-post");
    EXPECT_EQ(hxCHOGConversationPanel::ClosingConversationName(LookupOf(post), "scenes/study/study.txt", 1),
              "study-post");
}

class TableOfTexts : public hxIStringTable {
  public:
    std::string GetString(const std::string& key) override {
        auto found = texts.find(key);
        return found != texts.end() ? found->second : "#####";
    }
    Texts texts;
};

class ConversationPanel : public guitest::GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        hxGetCore().stringTable.Set(&table);
        files[hxCHOGConversationPanel::kLayout] = R"(
hxCHOGConversationPanel {
    name "ConversationPanel"
    width 1366
    height 768
    Panel {
        name "MugShot"
        image=gui/graphics/characters/character1.png
    }
    TextBox {
        name "ConvTxt"
        text "empty"
        width 400
        height 100
    }
    TextButton {
        name "ConversatoinPanleDoneButton"
        text "empty"
    }
})";
    }
    void TearDown() override {
        hxGetCore().stringTable.Set(nullptr);
        GuiTest::TearDown();
    }
    hxCHOGConversationPanel* Panel() {
        return dynamic_cast<hxCHOGConversationPanel*>(manager->FindWindowNamed("ConversationPanel"));
    }
    std::string Shown() { return dynamic_cast<hxCTextBox*>(Panel()->FindByName("ConvTxt"))->GetText(); }

    TableOfTexts table;
};

// Characters 7 and 9 have no voices or portraits: every line still shows, and each missing file is named.
TEST_F(ConversationPanel, PlaysItsLinesInOrderAndGoesOnWithoutVoiceOrPortrait) {
    table.texts = {{"shedc7m1", "Who is there?"}, {"shedc9m2", "Only me."}, {"shedc7m3", "Come in."}};
    testing::internal::CaptureStdout();
    ASSERT_TRUE(hxCHOGConversationPanel::StartConversation("shed"));
    manager->AttachPendingWindows();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Shown(), "Who is there?");
    EXPECT_EQ(Panel()->GetCharacter(), 7);
    auto* next = manager->FindWindowNamed("ConversatoinPanleDoneButton")->GetAction();
    ASSERT_NE(next, nullptr);
    next->Invoke();
    EXPECT_EQ(Shown(), "Only me.");
    EXPECT_EQ(Panel()->GetCharacter(), 9);
    next->Invoke();
    EXPECT_EQ(Shown(), "Come in.");
    EXPECT_EQ(Panel()->GetMessage(), 3);
    next->Invoke(); // no fourth message: the panel goes
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_NE(output.find("Conversation shedc7m1: no voice audio/speech/shedc7m1.ogg"), std::string::npos)
        << output;
    EXPECT_NE(output.find("Conversation shedc9m2: no portrait gui/graphics/characters/character9.png"),
              std::string::npos)
        << output;
}

// A speaker without a portrait shows none, not the face of the one before; the next speaker with a portrait
// shows it again.
TEST_F(ConversationPanel, ASpeakerWithoutAPortraitShowsNone) {
    TestFolders folders;
    TestFolders::Write(folders.Data() / hxCHOGConversationPanel::PortraitPath(7), "png");
    table.texts = {{"shedc7m1", "Who is there?"}, {"shedc9m2", "Only me."}, {"shedc7m3", "Come in."}};
    testing::internal::CaptureStdout();
    ASSERT_TRUE(hxCHOGConversationPanel::StartConversation("shed"));
    manager->AttachPendingWindows();
    auto* mugShot = dynamic_cast<hxCPanel*>(Panel()->FindByName("MugShot"));
    ASSERT_NE(mugShot, nullptr);
    auto* next = manager->FindWindowNamed("ConversatoinPanleDoneButton")->GetAction();
    struct Line {
        int character;
        bool portraitShown;
    };
    for (const Line& line : {Line{7, true}, Line{9, false}, Line{7, true}}) {
        EXPECT_EQ(Panel()->GetCharacter(), line.character);
        EXPECT_EQ(mugShot->GetSprite()->IsVisible(), line.portraitShown) << "character " << line.character;
        if (line.portraitShown) {
            EXPECT_EQ(guitest::Fake(mugShot->GetSprite())->path, hxCHOGConversationPanel::PortraitPath(7));
        }
        next->Invoke();
    }
    testing::internal::GetCapturedStdout();
}

} // namespace
