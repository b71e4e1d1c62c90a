/*
 * Tests for hxCSpriteRT that check each behaviour against images built by DrawingFixture. They
 * cover alpha hit tests inside the unscaled box, hit masks taken from a companion image whose name
 * ends in "_hit" before the extension, and overlap tests. They also cover how rotation, scale and
 * position make up the engine transform, copying and texture swapping, a missing image, and where
 * text sprites are placed and how their text wraps.
 */
#include "platform/hxCSpriteRT.h"

#include <gtest/gtest.h>
#include <numbers>

#include "platform/DrawingFixture.h"
#include "platform/hxCColourRT.h"
#include "platform/hxCFontCache.h"
#include "platform/hxCSceneRT.h"
#include "platform/hxCTextSpriteRT.h"

namespace {

class hxCSpriteRTTest : public DrawingFixture {
  protected:
    // Create comes before SetPosition so that the position applies to the loaded image. Layer
    // defaults to 0.
    std::shared_ptr<hxCSpriteRT> Sprite(const std::string& path, int x, int y, int layer = 0) {
        auto sprite = NewSprite();
        sprite->Create(path, layer, 0);
        sprite->SetPosition({x, y});
        return sprite;
    }
};

// The box is centred on the position. A 100x50 image at (200, 300) spans x 150..249 and y
// 275..324, so (150, 275) reads pixel (0, 0) and (249, 324) reads pixel (99, 49). The threshold is
// a minimum alpha, so alpha 1 fails threshold 2.
TEST_F(hxCSpriteRTTest, HitTestUsesTheUnscaledBoxWithExclusiveEdges) {
    // Alpha rises left to right so that the tested pixel can be seen: alpha = x + 1.
    MakeImage("box.png", 100, 50, [](int x, int) { return uint32_t(x + 1) << 24 | 0xFFFFFFu; });
    auto sprite = Sprite("box.png", 200, 300);
    struct Case {
        int x, y, threshold;
        bool hit;
    } cases[] = {
        {150, 275, 1, true},   // pixel (0, 0)
        {150, 275, 2, false},  // pixel (0, 0) has alpha 1
        {249, 324, 100, true}, // pixel (99, 49), alpha 100
        {250, 300, 1, false},  // lx = 100: outside
        {149, 300, 1, false},  {200, 274, 1, false}, {200, 325, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sprite->HitTest({c.x, c.y}, c.threshold), c.hit) << c.x << "," << c.y;
    // After scaling by 2 the picture covers x 100..299, but the hit test still uses the unscaled
    // 150..249 box, so x 120 misses.
    sprite->SetScale(2.0f);
    EXPECT_FALSE(sprite->HitTest({120, 300}, 1)); // drawn there, but outside the unscaled box
    EXPECT_TRUE(sprite->HitTest({150, 275}, 1));
}

TEST_F(hxCSpriteRTTest, HitMasksDecideClicksAndOverlaps) {
    MakeSolid("gui/button.png", 40, 20, kRed);
    // The mask is transparent on its left half.
    MakeImage("gui/button_hit.png", 40, 20, [](int x, int) { return x < 20 ? 0x00000000u : kWhite; });
    auto button = Sprite("gui/button.png", 100, 100);
    // HitTest ignores the mask. HitTestWithMask consults it: x 85 is mask column 5 of the box
    // 80..119, which lies in the transparent half.
    ASSERT_TRUE(button->GetHitMask());
    EXPECT_TRUE(button->HitTest({85, 100}, 1)); // the image itself is opaque there
    EXPECT_FALSE(HitTestWithMask(*button, {85, 100}, 1));
    EXPECT_TRUE(HitTestWithMask(*button, {115, 100}, 1));
    // The mask is read relative to the sprite's current box, so x 315 maps to mask column 35,
    // which is opaque.
    button->SetPosition({300, 300}); // the mask follows the sprite
    EXPECT_TRUE(HitTestWithMask(*button, {315, 300}, 1));

    MakeSolid("plain.png", 10, 10, kBlue);
    auto plain = Sprite("plain.png", 300, 300);
    EXPECT_FALSE(plain->GetHitMask());
    // With no mask, HitTestWithMask gives the same result as the plain box test.
    EXPECT_TRUE(HitTestWithMask(*plain, {300, 300}, 1));
    // Overlaps: the boxes meet on the left half of the button only, where its mask is transparent.
    auto left = Sprite("plain.png", 290, 300);
    // With the button at (300, 300) its box is x 280..319. The left plain sprite covers x
    // 285..294, which is mask columns 5..14 and transparent. The right one covers 305..314, which
    // is columns 25..34 and opaque.
    EXPECT_FALSE(button->Overlaps(left));
    auto right = Sprite("plain.png", 310, 300);
    EXPECT_TRUE(button->Overlaps(right));
    // Boxes that only touch do not overlap: right edges are exclusive.
    auto a = Sprite("plain.png", 0, 0), b = Sprite("plain.png", 10, 0);
    // Box a spans x -5..4 and box b spans 5..14, so they share only an edge. Moving b to x 9 gives
    // 4..13, and column 4 is shared.
    EXPECT_FALSE(a->Overlaps(b));
    b->SetPosition({9, 0});
    EXPECT_TRUE(a->Overlaps(b));
}

// Rotate adds to the current angle, so pi/2 + pi/2 = pi. With scale x 2, a = 2*cos(pi) = -2 and d
// = 1*cos(pi) = -1, while tx holds the position.
TEST_F(hxCSpriteRTTest, TransformOrderAndRotation) {
    MakeSolid("bar.png", 40, 10, kWhite);
    auto sprite = Sprite("bar.png", 100, 100);
    sprite->SetRotation(static_cast<float>(std::numbers::pi / 2));
    sprite->Rotate(static_cast<float>(std::numbers::pi / 2));
    EXPECT_FLOAT_EQ(sprite->GetRotation(), static_cast<float>(std::numbers::pi));
    sprite->SetScaleX(2.0f);
    sprite->SetPosition({7, 9});
    const RT50::TTransform& transform = sprite->GetEngineSprite()->GetTransform();
    EXPECT_NEAR(transform.a, -2.0f, 1e-5);
    EXPECT_NEAR(transform.d, -1.0f, 1e-5);
    EXPECT_EQ(transform.tx, 7.0f);
    EXPECT_EQ(sprite->GetPosition().x, 7);
    // SetHeightPixels sets the y scale from the image height: 30 / 10 = 3.
    sprite->SetHeightPixels(30);
    EXPECT_FLOAT_EQ(sprite->GetScaleY(), 3.0f);
}

// CopyFrom carries texture, layer, position and scale, but the copy does not join the scene.
// SwapTextures also updates each engine sprite's image size.
TEST_F(hxCSpriteRTTest, CopyAndSwapTextures) {
    MakeSolid("a.png", 10, 10, kRed);
    MakeSolid("b.png", 20, 20, kBlue);
    auto a = Sprite("a.png", 50, 50, 3), b = Sprite("b.png", 100, 100);
    a->SetScale(2.0f);
    auto copy = NewSprite();
    copy->CopyFrom(a);
    EXPECT_EQ(copy->GetTexture(), a->GetTexture());
    EXPECT_EQ(copy->GetLayer(), 3);
    EXPECT_EQ(copy->GetPosition().x, 50);
    EXPECT_FALSE(copy->IsInScene());
    EXPECT_EQ(copy->GetEngineSprite()->GetTransform().a, 2.0f);
    a->SwapTextures(b);
    EXPECT_EQ(a->GetWidth(), 20);
    EXPECT_EQ(b->GetWidth(), 10);
    EXPECT_EQ(a->GetEngineSprite()->GetImageWidth(), 20);
}

// The load failure is printed once for the path, although two sprites request it. The failed
// sprite has width 0, misses even at threshold 0, and draws nothing over the black frame.
TEST_F(hxCSpriteRTTest, MissingImageIsReportedOnceAndDrawsNothing) {
    testing::internal::CaptureStdout();
    auto first = Sprite("gone/missing.png", 100, 100);
    auto second = Sprite("gone/missing.png", 100, 100);
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output, "image: cannot load gone/missing.png: no such file\n");
    EXPECT_EQ(first->GetWidth(), 0);
    EXPECT_FALSE(first->HitTest({100, 100}, 0));
    hxCSceneRT scene;
    scene.AddSprite(first.get());
    DrawFrame([&] { scene.Draw(); });
    EXPECT_EQ(Pixel(100, 100), kBlack);
}

// With a 100-wide box, the default justification stores x as 7 - 50 = -43, justification 2 as 7 +
// 50 = 57, and justification 1 as 7 itself. GetWidth reports the box, not the text.
TEST_F(hxCSpriteRTTest, TextSpritePositionFollowsJustification) {
    hxSTextSpriteDescription description;
    description.font = GetFont("fonts/TestSans.ttf", 20);
    description.text = "Hello";
    description.colour = MakeColour(1, 1, 1, 1);
    description.boxWidth = 100;
    description.boxHeight = 30;
    auto text = NewTextSprite(description);
    EXPECT_EQ(text->GetEngineSprite()->GetFlags(), kTextSpriteBoxFlag);
    text->SetPosition({7, 9});
    EXPECT_EQ(text->GetPosition().x, -43);
    EXPECT_EQ(text->GetPosition().y, 9);
    text->SetJustification(2);
    text->SetPosition({7, 9});
    EXPECT_EQ(text->GetPosition().x, 57);
    text->SetJustification(1);
    text->SetPosition({7, 9});
    EXPECT_EQ(text->GetPosition().x, 7);
    EXPECT_GT(text->GetTextWidth(), 30);
    EXPECT_LT(text->GetTextWidth(), 100);
    EXPECT_EQ(text->GetWidth(), 100);
}

// The text wraps to the 120 width and is vertically centred, so top equals minus half the height.
// Underline markup adds no width, and an empty line between two lines still counts, giving three
// line heights.
TEST_F(hxCSpriteRTTest, TextWrapsInsideItsBoxAndUnderlineMarkupIsNotShown) {
    RT50::TTextSprite text(0, 120, 100, RT50::kTextLeft, "fonts/TestSans.mvec", 20);
    text.SetText("one two three four five six");
    RT50::TTextBounds wrapped = text.GetTextBounds();
    EXPECT_LE(wrapped.right - wrapped.left, 120);
    EXPECT_GT(wrapped.bottom - wrapped.top, 2 * 20);               // several lines
    EXPECT_EQ(wrapped.top, -((wrapped.bottom - wrapped.top) / 2)); // centred on the anchor
    text.SetText("<u>Q</u>uit");
    int marked = text.GetTextBounds().right;
    text.SetText("Quit");
    EXPECT_EQ(text.GetTextBounds().right, marked);
    text.SetText("a\n\nb");
    RT50::TTextBounds threeLines = text.GetTextBounds();
    text.SetText("a");
    EXPECT_EQ(threeLines.bottom - threeLines.top,
              3 * (text.GetTextBounds().bottom - text.GetTextBounds().top));
}

} // namespace
