/*
 * Tests TSprite's tree of children and its drawing. Children stay sorted by layer, with ties kept
 * in the order they were added. A child belongs to one parent at a time. The drawing tests use
 * DrawingFixture to render a frame and read back pixels. They check that negative layers go behind
 * the parent's image, that the depth argument limits recursion, that visibility hides a whole
 * subtree, that transforms compose and that the view rect shifts the logical screen.
 */
#include "engine/TSprite.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "engine/TDisplay.h"
#include "platform/DrawingFixture.h"

namespace {

// Raw pointers in child order, so the checks compare identity.
std::vector<RT50::TSprite*> ChildrenOf(const RT50::TSprite& parent) {
    std::vector<RT50::TSprite*> order;
    for (const auto& child : parent.GetChildren())
        order.push_back(child.get());
    return order;
}

TEST(TSprite, ChildrenStaySortedByLayerInOrderOfAddition) {
    RT50::TSprite root;
    // a and b share layer 5, and top is added between them to check the sort.
    auto a = std::make_shared<RT50::TSprite>(5), b = std::make_shared<RT50::TSprite>(5);
    auto low = std::make_shared<RT50::TSprite>(-1), top = std::make_shared<RT50::TSprite>(9);
    root.AddChild(a);
    root.AddChild(top);
    root.AddChild(b);
    root.AddChild(low);
    // The order is ascending by layer, with ties in order of addition.
    EXPECT_EQ(ChildrenOf(root), (std::vector<RT50::TSprite*>{low.get(), a.get(), b.get(), top.get()}));
    // Raising the earlier of two equal layers brings it in front; the sort is stable.
    a->SetLayer(6);
    EXPECT_EQ(ChildrenOf(root), (std::vector<RT50::TSprite*>{low.get(), b.get(), a.get(), top.get()}));
    // Adding a child again keeps its place; adding it elsewhere moves it.
    root.AddChild(b);
    EXPECT_EQ(root.GetChildren().size(), 4u);
    RT50::TSprite other;
    other.AddChild(b);
    EXPECT_EQ(b->GetParent(), &other);
    EXPECT_EQ(root.GetChildren().size(), 3u);
    // b now belongs to other, so removing it from root leaves its parent unchanged.
    root.RemoveChild(b.get()); // not a child: nothing happens
    EXPECT_EQ(b->GetParent(), &other);
}

class TSpriteDrawing : public DrawingFixture {};

TEST_F(TSpriteDrawing, NegativeLayersAreBehindTheParentsImageOthersInFront) {
    // Images are centred on the sprite's position. Red spans 90 to 109, green 80 to 119 and blue
    // 95 to 104, which explains the probes at 93, 85 and 79.
    MakeSolid("red.png", 20, 20, kRed);
    MakeSolid("green.png", 40, 40, kGreen);
    MakeSolid("blue.png", 10, 10, kBlue);
    RT50::TSprite root;
    auto parent = std::make_shared<RT50::TSprite>(0);
    parent->SetTexture(RT50::TTexture::Load("red.png"));
    parent->SetPosition(100, 100);
    auto behind = std::make_shared<RT50::TSprite>(-1), front = std::make_shared<RT50::TSprite>(0);
    behind->SetTexture(RT50::TTexture::Load("green.png"));
    front->SetTexture(RT50::TTexture::Load("blue.png"));
    parent->AddChild(front);
    parent->AddChild(behind);
    root.AddChild(parent);
    // A depth of -1 draws the whole tree.
    DrawFrame([&] { root.Draw(RT50::TTransform(), -1); });
    EXPECT_EQ(Pixel(100, 100), kBlue); // the front child, over the parent
    EXPECT_EQ(Pixel(93, 93), kRed);    // the parent, over the child behind it
    EXPECT_EQ(Pixel(85, 85), kGreen);  // the child behind, around the parent
    EXPECT_EQ(Pixel(79, 79), kBlack);  // nothing
    // Depth 0 draws the parent alone; an invisible parent hides its children too.
    DrawFrame([&] { parent->Draw(RT50::TTransform(), 0); });
    EXPECT_EQ(Pixel(100, 100), kRed);
    EXPECT_EQ(Pixel(85, 85), kBlack);
    parent->SetVisible(false);
    DrawFrame([&] { root.Draw(RT50::TTransform(), -1); });
    EXPECT_EQ(Pixel(100, 100), kBlack);
    EXPECT_EQ(Pixel(85, 85), kBlack);
}

TEST_F(TSpriteDrawing, RotatedAndUnevenlyScaledImagesAreDrawnExactly) {
    MakeSolid("bar.png", 40, 10, kWhite);
    auto bar = std::make_shared<RT50::TSprite>(0);
    bar->SetTexture(RT50::TTexture::Load("bar.png"));
    bar->Translate(200, 200);
    bar->Rotate(static_cast<float>(std::numbers::pi / 2));
    // The sprite is scaled to 80 by 10 and then turned a quarter turn upright, so it covers x 195
    // to 204 and y 160 to 239. The probes at 162, 237 and 197 fall inside, and those at 150, 250,
    // 215 and 230 fall outside.
    bar->Scale(2.0f, 1.0f); // 80 x 10, then turned upright: 10 wide, 80 high
    DrawFrame([&] { bar->Draw(RT50::TTransform(), -1); });
    EXPECT_EQ(Pixel(200, 162), kWhite);
    EXPECT_EQ(Pixel(200, 237), kWhite);
    EXPECT_EQ(Pixel(197, 200), kWhite);
    EXPECT_EQ(Pixel(200, 150), kBlack);
    EXPECT_EQ(Pixel(200, 250), kBlack);
    EXPECT_EQ(Pixel(215, 200), kBlack);
    EXPECT_EQ(Pixel(230, 200), kBlack);
}

TEST_F(TSpriteDrawing, ViewOffsetShiftsTheLogicalScreen) {
    MakeSolid("dot.png", 4, 4, kWhite);
    auto dot = std::make_shared<RT50::TSprite>(0);
    dot->SetTexture(RT50::TTexture::Load("dot.png"));
    dot->SetPosition(181, 10);
    RT50::SetDisplayMode(1024, 768, false, 0, 0);
    // The view's x of -171 moves the logical point 181 to screen x 10, so the dot shows at 10 and
    // not at 181.
    RT50::SetViewRect(-171, 0, 1024, 768);
    DrawFrame([&] { dot->Draw(RT50::TTransform(), -1); });
    EXPECT_EQ(screenWidth, 1024);
    EXPECT_EQ(Pixel(10, 10), kWhite);
    EXPECT_EQ(Pixel(181, 10), kBlack);
}

} // namespace
