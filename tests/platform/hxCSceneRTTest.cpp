#include "platform/hxCSceneRT.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>

#include "platform/DrawingFixture.h"
#include "platform/hxCColourRT.h"
#include "platform/hxCFontCache.h"
#include "platform/hxCSpriteRT.h"
#include "platform/hxCTextSpriteRT.h"

namespace {

class hxCSceneRTTest : public DrawingFixture {
  protected:
    std::shared_ptr<hxCSpriteRT> Sprite(const std::string& path, int x, int y, int layer) {
        auto sprite = NewSprite();
        sprite->Create(path, layer, 0);
        sprite->SetPosition({x, y});
        return sprite;
    }
};

TEST_F(hxCSceneRTTest, SpritesAreDrawnByLayerThenOrderOfAddition) {
    MakeSolid("red.png", 20, 20, kRed);
    MakeSolid("green.png", 20, 20, kGreen);
    MakeSolid("blue.png", 20, 20, kBlue);
    hxCSceneRT scene;
    auto first = Sprite("red.png", 100, 100, 5), second = Sprite("green.png", 105, 100, 5);
    auto below = Sprite("blue.png", 95, 100, -1);
    scene.AddSprite(first.get());
    scene.AddSprite(second.get());
    scene.AddSprite(below.get());
    scene.AddSprite(first.get()); // already there: keeps its place
    EXPECT_EQ(scene.GetRoot()->GetChildren().size(), 3u);
    DrawFrame([&] { scene.Draw(); });
    EXPECT_EQ(Pixel(100, 100), kGreen); // added later on the same layer: in front
    EXPECT_EQ(Pixel(92, 100), kRed);    // layer -1 is behind layer 5
    EXPECT_EQ(Pixel(86, 100), kBlue);
    // A third sprite on layer 5 goes above both; raising the first brings it to the front.
    auto third = Sprite("blue.png", 100, 100, 5);
    scene.AddSprite(third.get());
    DrawFrame([&] { scene.Draw(); });
    EXPECT_EQ(Pixel(100, 100), kBlue);
    first->SetLayer(6);
    DrawFrame([&] { scene.Draw(); });
    EXPECT_EQ(Pixel(100, 100), kRed);
    // Removing: a sprite not in the scene is ignored; a removed one is not drawn but can come back.
    auto stranger = Sprite("red.png", 0, 0, 0);
    scene.RemoveSprite(stranger.get());
    first->RemoveFromScene();
    EXPECT_FALSE(first->IsInScene());
    DrawFrame([&] { scene.Draw(); });
    EXPECT_EQ(Pixel(100, 100), kBlue);
    scene.AddSprite(first.get());
    EXPECT_TRUE(first->IsInScene());
}

TEST_F(hxCSceneRTTest, AddToGuiSceneUsesTheRegisteredScene) {
    MakeSolid("red.png", 4, 4, kRed);
    auto sprite = Sprite("red.png", 10, 10, 0);
    sprite->AddToGuiScene(); // no GUI scene: nothing happens
    EXPECT_FALSE(sprite->IsInScene());
    auto scene = NewScene();
    hxSetGuiScene(scene.get());
    sprite->AddToGuiScene();
    EXPECT_EQ(sprite->GetEngineSprite()->GetParent(), scene->GetRoot().get());
    scene.reset(); // the scene's destructor unregisters it
    EXPECT_EQ(hxGetGuiScene(), nullptr);
}

// A small scene with a background, a rotated, a scaled, a tinted and a translucent image and text in the
// three justifications, compared with a reviewed rendering. FERNWOOD_UPDATE_GOLDEN=1 rewrites the reference.
TEST_F(hxCSceneRTTest, RenderedSceneMatchesTheGoldenImage) {
    MakeImage("background.png", 1366, 768, [](int x, int y) {
        return 0xFF000000u | uint32_t(x * 255 / 1366) << 16 | uint32_t(y * 255 / 768) << 8 | 0x40;
    });
    MakeImage("item.png", 60, 40, [](int x, int y) {
        bool inside = (x - 30) * (x - 30) * 4 + (y - 20) * (y - 20) * 9 < 3600;
        return inside ? 0xFFFFD040u : 0x00000000u;
    });
    hxCSceneRT scene;
    auto background = Sprite("background.png", 683, 384, -10);
    scene.AddSprite(background.get());
    std::vector<std::shared_ptr<hxCSpriteRT>> items;
    for (int i = 0; i < 5; ++i) {
        auto item = Sprite("item.png", 200 + i * 200, 250, i);
        items.push_back(item);
        scene.AddSprite(item.get());
    }
    items[1]->SetRotation(std::numbers::pi_v<float> / 4);
    items[2]->SetScaleX(2.0f);
    items[2]->SetScaleY(0.5f);
    items[3]->SetColour(MakeColour(0.2f, 0.6f, 1.0f, 1.0f));
    items[4]->SetColour(MakeColour(1, 1, 1, 0.5f));
    std::vector<std::shared_ptr<hxCTextSpriteRT>> texts;
    const char* lines[] = {"Left: the <u>quick</u> brown fox", "Centre: jumps over the lazy dog and wraps",
                           "&Right"};
    for (int j = 0; j < 3; ++j) {
        hxSTextSpriteDescription description;
        description.font = GetFont("fonts/TestSans.ttf", 28);
        description.text = lines[j];
        description.colour = MakeColour(1, 1, 1, 1);
        description.boxWidth = 300;
        description.boxHeight = 100;
        description.flags = j;
        auto text = NewTextSprite(description);
        text->SetPosition({300 + j * 380, 500});
        text->GetEngineSprite()->SetLayer(20);
        scene.AddTextSprite(text.get());
        texts.push_back(text);
    }
    DrawFrame([&] { scene.Draw(); });

    // Anti-aliased edges and glyphs may differ slightly between library versions: a channel may be off by
    // 48 levels, and at most 0.5 % of the pixels may be off by more.
    ExpectScreenLikeGolden("scene.png", 48, 200);
}

} // namespace
