// The platform's sprites behind the framework's effect hooks: mini-game sparkles and markers, and the demo's
// software pointers with their hot spots on the pointer position.
#include "app/hxPlatformEffects.h"

#include <fstream>
#include <gtest/gtest.h>

#include "core/hxCoreRegistry.h"
#include "gui/GuiTestSupport.h"
#include "minigames/hxCMiniGameEffects.h"
#include "platform/DrawingFixture.h"
#include "platform/hxCAnimatingSpriteRT.h"
#include "platform/hxCCursorRT.h"
#include "platform/hxCParticleSpriteRT.h"

namespace {

class PlatformEffects : public DrawingFixture {
  protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        delete hxGetCore().platform.Take();
        hxGetCore().platform.Set(new guitest::FakePlatform());
        hxInstallPlatformEffects();
    }
    void TearDown() override {
        hxRemovePlatformEffects();
        delete hxGetCore().platform.Take();
        DrawingFixture::TearDown();
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
};

TEST_F(PlatformEffects, SparklesAreParticleSpritesAndMarkersAnimateWhenTheirFilesAllow) {
    Write("particles/pop.lua", "Emitter{ burst = 5, life = 0.05 }");
    MakeSolid("diff/circle.png", 8, 8, kRed);
    Write("diff/circle.xml", "<animations image=\"diff/circle.png\" frameWidth=\"8\" frameHeight=\"8\">"
                             "<animation name=\"main\"><frame cell=\"0\"/></animation></animations>");
    Write("diff/cross.xml", "<animations><animation name=\"other\"/></animations>");

    std::shared_ptr<hxCMiniGameEffects::Sparkle> sparkle =
        hxCMiniGameEffects::MakeSparkle("particles/pop.lua");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_NE(dynamic_cast<hxCParticleSpriteRT*>(&sparkle->GetSprite()), nullptr);
    EXPECT_EQ(hxCMiniGameEffects::MakeSparkle("particles/missing.lua"), nullptr);

    std::shared_ptr<hxCMiniGameEffects::Marker> circle = hxCMiniGameEffects::MakeMarker("diff/circle.xml");
    ASSERT_NE(circle, nullptr);
    auto* animated = dynamic_cast<hxCAnimatingSpriteRT*>(&circle->GetSprite());
    ASSERT_NE(animated, nullptr);
    EXPECT_EQ(animated->GetLayer(), hxCMiniGameEffects::kMarkerLayer);
    EXPECT_EQ(animated->GetWidth(), 8);
    // Without a "main" animation (and, here, without a GUI to show the still picture) there is no marker.
    EXPECT_EQ(hxCMiniGameEffects::MakeMarker("diff/cross.xml"), nullptr);

    hxRemovePlatformEffects();
    EXPECT_EQ(hxCMiniGameEffects::MakeSparkle("particles/pop.lua"), nullptr);
}

TEST_F(PlatformEffects, TheDemoSoftwarePointerPutsItsHotSpotOnThePointer) {
    std::filesystem::copy(std::filesystem::path(FERNWOOD_SOURCE_DIR) / "data/cursor", root / "cursor",
                          std::filesystem::copy_options::recursive);
    std::shared_ptr<hxCCursorRT> cursor = NewCursor();
    for (const auto& sprite : cursor->GetSoftwareCursors())
        EXPECT_NE(sprite, nullptr);
    cursor->SetSoftwareMode(true);
    cursor->SetPosition({100, 100});
    DrawFrame([&] { cursor->Draw(); });
    // The arrow's tip is its hot spot: the arrow lies below and to the right of the pointer.
    EXPECT_NE(Pixel(106, 116), kBlack);
    EXPECT_EQ(Pixel(94, 94), kBlack);
    EXPECT_EQ(Pixel(90, 106), kBlack);
}

} // namespace
