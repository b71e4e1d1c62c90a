/*
 * Tests for hxCTextureManager covering several areas. Page text is parsed into named rectangles of
 * one page image, with tolerance for line endings, blank lines, extra characters after numbers,
 * duplicate and malformed records. Page files are read from the game data root. Level-cached
 * textures are cleared while preloaded ones stay. Localised pictures are chosen by the active
 * string table's language. Blank and rectangle textures are also built directly.
 */
#include "platform/hxCTextureManager.h"

#include <fstream>
#include <gtest/gtest.h>

#include "core/hxCoreRegistry.h"
#include "engine/TStringTable.h"
#include "platform/DrawingFixture.h"
#include "platform/hxCStringTableRT.h"

namespace {

class hxCTextureManagerTest : public DrawingFixture {
  protected:
    // The page encodes coordinates in colour, so a rectangle at (10, 20) reads alpha 10 + x. This
    // shows that reads are offset into the page.
    void SetUp() override {
        DrawingFixture::SetUp();
        // Page pixel (x, y) has alpha x and red y, so reads show which pixel was read.
        MakeImage("split/page0.png", 64, 64,
                  [](int x, int y) { return uint32_t(x) << 24 | uint32_t(y) << 16; });
    }
    // This manager is shared within one test. Cases that need an empty cache build their own.
    hxCTextureManager manager;
};

// The first line names the page image, and each later line is name,x,y,width,height. Reading (5,
// 1) of a reads page pixel (15, 21), so alpha is 15. Both records share one page object.
TEST_F(hxCTextureManagerTest, PageRecordsBecomeRectanglesOfThePage) {
    ASSERT_TRUE(
        manager.LoadTexturePageText("split/page0.png\r\na.png,10,20,30,40\r\nb.png,0,0,5,6\r\n", "p"));
    auto a = manager.GetTexture("a.png");
    EXPECT_EQ(a->GetX(), 10);
    EXPECT_EQ(a->GetY(), 20);
    EXPECT_EQ(a->GetWidth(), 30);
    EXPECT_EQ(a->GetHeight(), 40);
    EXPECT_EQ(a->GetAlphaAt(0, 0), 10); // page pixel (10, 20)
    EXPECT_EQ(a->GetAlphaAt(5, 1), 15);
    EXPECT_EQ(manager.GetTexture("b.png")->GetPage(), a->GetPage());
}

// Only leading digits are read, so "7px" gives 7. When a name repeats, the earlier record is kept.
TEST_F(hxCTextureManagerTest, PageEdgeCases) {
    struct Case {
        const char* text;
        const char* name;
        int x, width;
    } cases[] = {
        {"split/page0.png\na.png,1,2,3,4\n", "a.png", 1, 3},                      // LF only
        {"split/page0.png\r\na.png,1,2,3,4", "a.png", 1, 3},                      // no final line feed
        {"split/page0.png\r\na.png,7px,2,3,4\r\n", "a.png", 7, 3},                // leading digits only
        {"split/page0.png\r\n\r\na.png,1,2,3,4\r\n", "a.png", 1, 3},              // blank line
        {"split/page0.png\r\na.png,1,2,3,4\r\na.png,9,9,9,9\r\n", "a.png", 1, 3}, // first record wins
    };
    for (const Case& c : cases) {
        hxCTextureManager fresh;
        ASSERT_TRUE(fresh.LoadTexturePageText(c.text, "p"));
        auto texture = fresh.GetTexture(c.name);
        EXPECT_EQ(texture->GetX(), c.x) << c.text;
        EXPECT_EQ(texture->GetWidth(), c.width) << c.text;
    }
    // A record with too few fields is reported with its file name and line number 2 but skipped,
    // so the load still succeeds and later records load. Empty text fails because no page image is
    // named.
    testing::internal::CaptureStdout();
    hxCTextureManager fresh;
    EXPECT_TRUE(fresh.LoadTexturePageText("split/page0.png\r\nbad,1,2\r\ngood.png,1,1,1,1\r\n", "page.txt"));
    EXPECT_FALSE(fresh.LoadTexturePageText("", "empty.txt"));
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("page.txt:2: malformed record"), std::string::npos) << output;
    EXPECT_NE(output.find("empty.txt names no page image"), std::string::npos) << output;
    EXPECT_TRUE(fresh.IsInLevelCache("good.png"));
    EXPECT_FALSE(fresh.IsInLevelCache("bad"));
}

// LoadTexturePage resolves the path under the fixture root. A missing file returns false and
// prints its name.
TEST_F(hxCTextureManagerTest, PageFileIsReadFromTheGameData) {
    std::filesystem::create_directories(root / "split");
    std::ofstream(root / "split/texturePage0.txt") << "split/page0.png\r\nitem.png,2,3,4,5\r\n";
    EXPECT_TRUE(manager.LoadTexturePage("split/texturePage0.txt"));
    EXPECT_EQ(manager.GetTexture("item.png")->GetHeight(), 5);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(manager.LoadTexturePage("split/texturePage1.txt"));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("texturePage1.txt"), std::string::npos);
}

// PreloadTexture stores into a lasting cache, not the level cache. Repeated GetTexture calls
// return the same object until ClearLevelTextures makes the next call load a new one.
TEST_F(hxCTextureManagerTest, LevelCacheIsClearedLastingCacheStays) {
    MakeSolid("gui/up.png", 8, 8, kRed);
    MakeSolid("level.png", 8, 8, kBlue);
    manager.PreloadTexture("gui/up.png");
    auto lasting = manager.GetTexture("gui/up.png");
    auto level = manager.GetTexture("level.png");
    EXPECT_EQ(manager.GetTexture("level.png"), level);
    EXPECT_FALSE(manager.IsInLevelCache("gui/up.png"));
    manager.ClearLevelTextures();
    EXPECT_NE(manager.GetTexture("level.png"), level);
    EXPECT_EQ(manager.GetTexture("gui/up.png"), lasting);
    EXPECT_EQ(level->GetWidth(), 8); // a sprite still holding it keeps it alive
}

// A chosen language's pictures are found by its suffix before the extension; a picture without a localised
// copy, and every picture in the default language, is the plain file.
TEST_F(hxCTextureManagerTest, LocalisedPicturesAreFoundBySuffixWithThePlainFileAsFallback) {
    MakeSolid("menus/title.png", 8, 4, kRed);
    MakeSolid("menus/title_fr.png", 6, 4, kBlue);
    MakeSolid("menus/plain.png", 5, 4, kRed);
    RT50::TStringTable engineTable;
    hxCStringTableRT strings(engineTable);
    // The manager finds the language through the core's string table, so the table is registered
    // here and unset at the end.
    hxGetCore().stringTable.Set(&strings);
    struct Row {
        int language;
        const char* path;
        int expectedWidth;
    };
    const Row rows[] = {
        {0, "menus/title.png", 8},
        {1, "menus/title.png", 6},
        {1, "menus/plain.png", 5},
        {0, "menus/plain.png", 5},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(strings.SetLanguage(row.language));
        // Clearing the level cache makes each row load afresh rather than reuse the previous row's
        // texture for the same path.
        manager.ClearLevelTextures();
        EXPECT_EQ(manager.GetTexture(row.path)->GetWidth(), row.expectedWidth)
            << row.path << " in language " << row.language;
    }
    hxGetCore().stringTable.Set(nullptr);
}

// Blank starts fully transparent. WritePixels takes four RGBA bytes per pixel in row order, so
// alpha is every fourth byte.
TEST_F(hxCTextureManagerTest, BlankTexturesTakeWrittenPixels) {
    auto blank = hxCTextureRT::Blank(2, 1);
    EXPECT_EQ(blank->GetAlphaAt(0, 0), 0);
    const uint8_t rgba[] = {255, 0, 0, 200, 0, 0, 255, 7};
    blank->WritePixels(rgba);
    EXPECT_EQ(blank->GetAlphaAt(0, 0), 200);
    EXPECT_EQ(blank->GetAlphaAt(1, 0), 7);
    EXPECT_EQ(blank->GetAlphaAt(2, 0), 0); // outside: the lock fails
    auto missing = hxCTextureRT::Rectangle(0, 0, 4, 4, nullptr);
    EXPECT_EQ(missing->GetAlphaAt(0, 0), 255); // nothing to read back: opaque
}

} // namespace
