#include "engine/TFrameComposer.h"

#include <functional>
#include <gtest/gtest.h>

#include "engine/TTextSprite.h"
#include "platform/DrawingFixture.h"

namespace {

// Opaque or round noise: every pixel differs from its neighbours, so a draw off by one pixel or one
// sampling step shows.
uint32_t Noise(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed;
    h = (h ^ (h >> 13)) * 1274126177u;
    return 0xFF000000u | (h & 0xFFFFFFu);
}

// A picture like a scene's: a background, items (one scaled, one turned, one cut from a strip of frames,
// two overlapping), a dimming backing over the whole screen, a text and a small sprite that moves over the
// scaled item.
class TFrameComposerTest : public DrawingFixture {
  protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        MakeImage("background.png", 1366, 768, [](int x, int y) { return Noise(x, y, 1); });
        MakeImage("item.png", 40, 30, [](int x, int y) {
            int dx = x - 20, dy = y - 15;
            return dx * dx * 9 + dy * dy * 16 < 3600 ? Noise(x, y, 2)
                                                     : (Noise(x, y, 2) & 0x00FFFFFFu) | 0x40000000u;
        });
        MakeImage("other.png", 40, 30, [](int x, int y) { return Noise(x, y, 3); });
        MakeImage("strip.png", 120, 30, [](int x, int y) { return Noise(x, y, 4); });
        MakeImage("small.png", 12, 12, [](int x, int y) { return Noise(x, y, 5); });
        MakeSolid("dim.png", 683, 384, 0x8C000000u);
        background = Add("background.png", 0, 683, 384);
        item = Add("item.png", 1, 300, 200);
        overlapping = Add("other.png", 2, 315, 210);
        big = Add("other.png", 1, 600, 400);
        big->Scale(3.37f, 2.61f);
        turned = Add("item.png", 1, 900, 300);
        turned->Rotate(0.4f);
        frames = Add("strip.png", 1, 1100, 600);
        frames->SetSourceRect(0, 0, 40, 30);
        // A dialogue's backing: one colour stretched over the whole screen, under the moving sprite.
        dim = Add("dim.png", 3, 683, 384);
        dim->Scale(2.0f, 2.0f);
        small = Add("small.png", 3, 560, 380);
        text = std::make_shared<RT50::TTextSprite>(4, 300, 40, RT50::kTextCentre, "fonts/TestSans.mvec", 20);
        text->SetText("Find the lantern");
        text->SetPosition(683, 700);
        root.AddChild(text);
    }

    std::shared_ptr<RT50::TSprite> Add(const std::string& image, int layer, float x, float y) {
        auto sprite = std::make_shared<RT50::TSprite>(layer);
        sprite->SetTexture(RT50::TTexture::Load(image));
        sprite->Translate(x, y);
        root.AddChild(sprite);
        return sprite;
    }

    void DrawScene() {
        DrawFrame([&] { root.Draw(RT50::TTransform(), -1); });
    }

    // Draws the scene from the last frame, then whole, and compares the two pictures.
    void ExpectComposedLikeWhole(const std::string& change) {
        DrawScene();
        std::vector<uint32_t> composed = screen;
        RT50::TFrameComposer::Get().RedrawWholeScreen();
        DrawScene();
        size_t differing = 0, first = 0;
        for (size_t i = 0; i < screen.size(); ++i)
            if (composed[i] != screen[i] && differing++ == 0)
                first = i;
        EXPECT_EQ(differing, 0u) << change << ": first at " << first % screenWidth << ","
                                 << first / screenWidth;
    }

    RT50::TSprite root;
    std::shared_ptr<RT50::TSprite> background, item, overlapping, big, turned, frames, dim, small;
    std::shared_ptr<RT50::TTextSprite> text;
};

TEST_F(TFrameComposerTest, EveryChangeOfADrawGivesTheSamePixelsAsAWholeFrame) {
    auto added = std::make_shared<RT50::TSprite>(2);
    std::vector<std::shared_ptr<RT50::TSprite>> sparks;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved", [&] { small->SetPosition(571, 389); }},
        {"moved by a fraction", [&] { small->SetPosition(571.5f, 389.25f); }},
        {"moved off the scaled item", [&] { small->SetPosition(380, 60); }},
        {"moved back over it", [&] { small->SetPosition(640, 420); }},
        {"opacity", [&] { item->SetOpacity(0.5f); }},
        {"tint",
         [&] {
             item->SetTint({1.0f, 0.5f, 0.25f, 1.0f});
         }},
        {"hidden", [&] { turned->SetVisible(false); }},
        {"shown", [&] { turned->SetVisible(true); }},
        {"raised above the item it overlaps", [&] { item->SetLayer(3); }},
        {"texture", [&] { item->SetTexture(RT50::TTexture::Load("small.png")); }},
        {"pixels",
         [&] {
             auto texture = RT50::TTexture::Load("other.png");
             int pitch = 0;
             texture->LockPixels(pitch)[5 * pitch + 5] = kRed;
             texture->UnlockPixels();
         }},
        {"frame", [&] { frames->SetSourceRect(40, 0, 40, 30); }},
        {"turned", [&] { turned->Rotate(0.1f); }},
        {"scaled", [&] { big->Scale(1.01f, 1.0f); }},
        {"text", [&] { text->SetText("Find the lantern and the key"); }},
        {"removed", [&] { root.RemoveChild(overlapping.get()); }},
        {"added",
         [&] {
             added->SetTexture(RT50::TTexture::Load("item.png"));
             added->SetPosition(590, 390);
             root.AddChild(added);
         }},
        {"many scattered sprites",
         [&] {
             for (int i = 0; i < 150; ++i) {
                 auto spark = Add("small.png", 5, 20.0f + (i * 97) % 1330, 20.0f + (i * 53) % 730);
                 spark->Scale(1.0f + (i % 3) * 0.3f, 1.0f);
                 sparks.push_back(spark);
             }
         }},
        {"all of them moved",
         [&] {
             for (auto& spark : sparks)
                 spark->Translate(3.0f, 2.0f);
         }},
        {"nothing", [] {}},
    };
    DrawScene();
    for (const auto& [name, change] : changes) {
        change();
        ExpectComposedLikeWhole(name);
    }
}

TEST_F(TFrameComposerTest, OnlyWhatChangedIsDrawnAgainAndInexactScaledDrawsWhole) {
    RT50::TFrameComposer& composer = RT50::TFrameComposer::Get();
    DrawScene();
    EXPECT_EQ(composer.GetRedrawnPixels(), 1366 * 768); // the first frame is drawn whole
    DrawScene(); // the scaled item is drawn from its scaled copy from now on: where it is, drawn again
    EXPECT_GE(composer.GetRedrawnPixels(), 136 * 79); // 40 x 30 by 3.37 x 2.61, on the grid of tiles
    EXPECT_LT(composer.GetRedrawnPixels(), 176 * 112);
    DrawScene();
    EXPECT_EQ(composer.GetRedrawnPixels(), 0);
    // A 40 x 30 item moved by 7 pixels under the stretched backing: a few tiles around where it was and
    // where it is (a stretched picture of one colour is the same clipped or not).
    item->SetPosition(307, 200);
    DrawScene();
    EXPECT_GT(composer.GetRedrawnPixels(), 0);
    EXPECT_LT(composer.GetRedrawnPixels(), 96 * 64);
    // The small sprite over the scaled item: the item is drawn from its scaled copy, which clips exactly.
    small->SetPosition(565, 381);
    DrawScene();
    EXPECT_GT(composer.GetRedrawnPixels(), 0);
    EXPECT_LT(composer.GetRedrawnPixels(), 96 * 64);
    // Tinted, the item is stretched as it is drawn: SDL samples a clipped scaled copy differently, so the
    // area drawn again holds the whole scaled item.
    big->SetTint({1.0f, 0.5f, 0.25f, 1.0f});
    DrawScene();
    small->SetPosition(570, 383);
    DrawScene();
    const RT50::TScreenRect scaled{600 - 68, 400 - 40, 600 + 68, 400 + 40}; // 40 x 30 by 3.37 x 2.61
    bool enclosed = false;
    for (const RT50::TScreenRect& area : composer.GetRedrawnAreas())
        enclosed = enclosed || area.Contains(scaled);
    EXPECT_TRUE(enclosed);
    EXPECT_LT(composer.GetRedrawnPixels(), 1366 * 768 / 4);
}

// On the software renderer a stretched picture that stays the same is drawn from a copy scaled once to its
// size where that gives the pixels of stretching it: drawn whole or in part, the frame is the frame drawn
// whole with every picture stretched. Where it would not (a tint, or a picture with soft edges blended at
// full opacity inside the screen) the picture is stretched as before.
TEST_F(TFrameComposerTest, StretchedPicturesFromScaledCopiesGiveTheStretchedPixels) {
    RT50::TFrameComposer& composer = RT50::TFrameComposer::Get();
    // Alpha graded from transparent to opaque, as a vignette's or a glow's.
    MakeImage("soft.png", 341, 192, [](int x, int y) {
        return (Noise(x, y, 6) & 0x00FFFFFFu) | static_cast<uint32_t>((x * 7 + y * 3) % 256) << 24;
    });
    DrawScene();
    DrawScene();
    const size_t copiesBefore = composer.GetScaledCopyCount(); // the scaled item's
    auto soft = Add("soft.png", 3, 683, 384);
    const RT50::TColour white, tint{1.0f, 0.5f, 0.25f, 1.0f};
    const struct {
        const char* name;
        float scale, opacity;
        RT50::TColour tint;
        int mode;
        bool copied;
    } cases[] = {
        {"over the whole screen, faded", 4.2f, 0.6f, white, RT50::kDrawBlend, true},
        {"inside the screen, faded", 2.7f, 0.3f, white, RT50::kDrawBlend, true},
        {"inside the screen, full opacity", 2.7f, 1.0f, white, RT50::kDrawBlend, false},
        {"inside the screen, tinted", 2.7f, 0.6f, tint, RT50::kDrawBlend, false},
        {"over the screen's edge, tinted", 4.3f, 1.0f, tint, RT50::kDrawBlend, true},
        {"inside the screen, added", 1.9f, 1.0f, white, RT50::kDrawAdd, true},
        {"inside the screen, opaque", 1.9f, 0.8f, white, RT50::kDrawOpaque, true},
    };
    float smallX = 500;
    for (const auto& c : cases) {
        soft->ResetTransform();
        soft->Translate(683, 384);
        soft->Scale(c.scale, c.scale * 0.93f);
        soft->SetOpacity(c.opacity);
        soft->SetTint(c.tint);
        soft->SetDrawMode(c.mode);
        DrawScene();
        DrawScene(); // the second frame with the same stretch makes its copy
        // The small sprite moves under it: part of the stretched picture is drawn again, or all of it.
        smallX += 9.5f;
        small->SetPosition(smallX, 380);
        DrawScene();
        if (c.copied)
            EXPECT_LT(composer.GetRedrawnPixels(), 96 * 64) << c.name;
        else
            EXPECT_GT(composer.GetRedrawnPixels(), 600 * 400) << c.name;
        const std::vector<uint32_t> composed = screen;
        composer.SetUsingScaledCopies(false);
        composer.RedrawWholeScreen();
        DrawScene();
        composer.SetUsingScaledCopies(true);
        size_t differing = 0, first = 0;
        for (size_t i = 0; i < screen.size(); ++i)
            if (composed[i] != screen[i] && differing++ == 0)
                first = i;
        EXPECT_EQ(differing, 0u) << c.name << ": first at " << first % screenWidth << ","
                                 << first / screenWidth;
        composer.RedrawWholeScreen();
    }
    // A picture that goes takes its scaled copies along.
    EXPECT_GT(composer.GetScaledCopyCount(), copiesBefore);
    root.RemoveChild(soft.get());
    soft.reset();
    EXPECT_EQ(composer.GetScaledCopyCount(), copiesBefore);
    // A movie's frames change too often for a copy to pay: its stretched frame gets none.
    auto movie = std::make_shared<RT50::TSprite>(3);
    movie->SetTexture(RT50::TTexture::CreateStreaming(341, 192));
    movie->Translate(683, 384);
    movie->Scale(2.0f, 2.0f);
    root.AddChild(movie);
    for (int frame = 0; frame < 3; ++frame)
        DrawScene();
    EXPECT_EQ(composer.GetScaledCopyCount(), copiesBefore);
}

// An area drawn again under a picture that hides all of it (opaque, at full opacity) is drawn from that
// picture on: what lies below is neither cleared nor drawn. Under one that does not hide it (faded, added,
// soft-edged) everything is drawn afresh: a frame drawn whole twice gives the same picture twice.
TEST_F(TFrameComposerTest, OnlyAPictureThatHidesAnAreaSparesWhatLiesBelowIt) {
    RT50::TFrameComposer& composer = RT50::TFrameComposer::Get();
    MakeImage("cover.png", 683, 384, [](int x, int y) { return Noise(x, y, 7); });
    MakeImage("softcover.png", 683, 384,
              [](int x, int y) { return (Noise(x, y, 7) & 0x00FFFFFFu) | 0xC0000000u; });
    const RT50::TColour white, tint{1.0f, 0.5f, 0.25f, 1.0f};
    const struct {
        const char* name;
        const char* image;
        float opacity;
        RT50::TColour tint;
        int mode;
    } cases[] = {
        {"opaque", "cover.png", 1.0f, white, RT50::kDrawBlend},
        {"opaque and tinted", "cover.png", 1.0f, tint, RT50::kDrawBlend},
        {"faded", "cover.png", 0.5f, white, RT50::kDrawBlend},
        {"added", "cover.png", 1.0f, white, RT50::kDrawAdd},
        {"soft-edged", "softcover.png", 1.0f, white, RT50::kDrawBlend},
    };
    for (const auto& c : cases) {
        auto cover = Add(c.image, 5, 683, 384);
        cover->Scale(2.0f, 2.0f);
        cover->SetOpacity(c.opacity);
        cover->SetTint(c.tint);
        cover->SetDrawMode(c.mode);
        small->SetPosition(500, 300);
        for (int frame = 0; frame < 2; ++frame) // the second frame draws the cover from its scaled copy
            DrawScene();
        composer.RedrawWholeScreen();
        DrawScene();
        const std::vector<uint32_t> first = screen;
        composer.RedrawWholeScreen();
        DrawScene();
        EXPECT_TRUE(first == screen) << c.name << ": a frame drawn whole twice differs";
        small->SetPosition(530, 310); // below the cover: the area it left and the one it took are drawn again
        ExpectComposedLikeWhole(c.name);
        root.RemoveChild(cover.get());
        DrawScene();
    }
}

TEST_F(TFrameComposerTest, ATextureDestroyedWithinAFrameIsNotDrawn) {
    DrawScene();
    auto texture = RT50::TTexture::CreateBlank(50, 50);
    int pitch = 0;
    uint32_t* pixels = texture->LockPixels(pitch);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            pixels[y * pitch + x] = kRed;
    texture->UnlockPixels();
    auto brief = std::make_shared<RT50::TSprite>(5);
    brief->SetTexture(texture);
    brief->SetPosition(100, 100);
    texture.reset();
    DrawFrame([&] {
        root.Draw(RT50::TTransform(), -1);
        brief->Draw(RT50::TTransform(), -1);
        brief.reset(); // the last owner of the texture lets it go before the frame ends
    });
    EXPECT_NE(Pixel(100, 100), kRed);
    ExpectComposedLikeWhole("nothing after the texture went");
}

} // namespace
