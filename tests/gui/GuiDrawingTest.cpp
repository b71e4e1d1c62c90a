// The GUI on the real drawing classes, headless: a layout read from the data folder, drawn through the GUI
// scene, and clicked through the sprites' hit tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../platform/DrawingFixture.h"
#include "FakeGuiSprites.h"
#include "core/hxCoreRegistry.h"
#include "gui/fncButtonAction.h"
#include "gui/hxCButton.h"
#include "gui/hxCDelayedTextButton.h"
#include "gui/hxCHOGMenuFactory.h"
#include "gui/hxCKeyInputHandler.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCWindowElementFactory.h"
#include "gui/hxCWindowManager.h"
#include "platform/hxCSceneRT.h"

namespace {

struct CountingAction : fncButtonAction {
    void Invoke() override { ++count; }
    int count = 0;
};

class GuiDrawing : public DrawingFixture {
  protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        MakeSolid("gui/up.png", 100, 50, kRed);
        MakeSolid("gui/over.png", 100, 50, kGreen);
        MakeSolid("gui/down.png", 100, 50, kBlue);
        // The click area is the left half only.
        MakeImage("gui/up_hit.png", 100, 50, [](int x, int) { return x < 50 ? 0xFFFFFFFFu : 0x00000000u; });
        std::filesystem::create_directories(root / "gui/layouts");
        std::ofstream(root / "gui/layouts/dialog.txt")
            << "\nPanel {\n  name \"Dialog\"\n"
               "  Button { name \"Go\" imageUp=gui/up.png imageOver=gui/over.png imageDown=gui/down.png }\n"
               "  TextBox { name \"Caption\" text \"caption\" font=fonts/TestSans.ttf lineSize 20 width 300 "
               "height 40 yPos 100 }\n}\n";
        hxCCoreRegistry& core = hxGetCore();
        guitest::InstallGuiFactories();
        scene = NewScene();
        core.windowManager.Set(new hxCWindowManager(scene));
    }
    void TearDown() override {
        hxCCoreRegistry& core = hxGetCore();
        delete core.windowManager.Take();
        delete core.menuFactory.Take();
        delete core.keyInputHandler.Take();
        scene.reset();
        DrawingFixture::TearDown();
    }
    void Draw() {
        DrawFrame([this] { scene->Draw(); });
    }

    std::shared_ptr<hxCSceneRT> scene;
};

// The hint button's bar lies in its groove over the button's picture: full from the start, and after a hint
// it fills again from the left over the recharge.
TEST_F(GuiDrawing, DelayedButtonsBarIsDrawnOverTheButton) {
    MakeSolid("gui/fill.png", 80, 10, kGreen);
    std::ofstream(root / "gui/layouts/hint.txt") << "\nPanel {\n  name \"Bar\"\n"
                                                    "  DelayedTextButton { name \"GUIHintButton\" "
                                                    "imageUp=gui/up.png imageFill=gui/fill.png fillYOff 10 "
                                                    "fillDelaySecs 20 fillEmptyV 1 startsFull=true }\n}\n";
    hxCWindowManager* manager = hxGetWindowManager();
    hxCWindow* bar = manager->OpenLayout("gui/layouts/hint.txt", false, manager->GetRootWindow());
    ASSERT_NE(bar, nullptr);
    manager->UpdateGui(16);
    auto* button = dynamic_cast<hxCDelayedTextButton*>(bar->FindByName("GUIHintButton"));
    ASSERT_NE(button, nullptr);
    // The bar spans x 643 to 722 on the line y = 394; the button's red picture lies all around it.
    const int grooveY = 394, leftX = 650, rightX = 715;
    Draw();
    EXPECT_EQ(Pixel(leftX, grooveY), kGreen) << "full at the start";
    EXPECT_EQ(Pixel(rightX, grooveY), kGreen);
    EXPECT_EQ(Pixel(683, 370), kRed);
    button->RestartFill();
    manager->UpdateGui(5000); // a quarter of the recharge
    Draw();
    EXPECT_EQ(Pixel(leftX, grooveY), kGreen);
    EXPECT_EQ(Pixel(rightX, grooveY), kRed);
    manager->UpdateGui(15000);
    Draw();
    EXPECT_EQ(Pixel(rightX, grooveY), kGreen) << "full again";
}

TEST_F(GuiDrawing, LayoutFromTheDataFolderIsDrawnAndClicked) {
    hxCWindowManager* manager = hxGetWindowManager();
    EXPECT_EQ(hxGetGuiScene(), scene.get());
    hxCWindow* dialog = manager->OpenLayout("gui/layouts/dialog.txt", true, manager->GetRootWindow());
    ASSERT_NE(dialog, nullptr);
    manager->UpdateGui(16);
    auto* button = dynamic_cast<hxCButton*>(dialog->FindByName("Go"));
    ASSERT_NE(button, nullptr);
    CountingAction action;
    button->SetAction(&action);
    const int centreX = 683, centreY = 384;
    Draw();
    EXPECT_EQ(Pixel(centreX - 20, centreY), kRed);
    // The right half is outside the hit mask: no roll-over there.
    manager->OnMouseMove({centreX + 20, centreY});
    Draw();
    EXPECT_EQ(Pixel(centreX - 20, centreY), kRed);
    manager->OnMouseMove({centreX - 20, centreY});
    Draw();
    EXPECT_EQ(Pixel(centreX - 20, centreY), kGreen);
    manager->OnMouseDown({centreX - 20, centreY});
    manager->OnMouseUp({centreX - 20, centreY});
    Draw();
    EXPECT_EQ(Pixel(centreX - 20, centreY), kBlue);
    manager->UpdateGui(200);
    EXPECT_EQ(action.count, 1);
    auto* caption = dynamic_cast<hxCTextBox*>(dialog->FindByName("Caption"));
    ASSERT_NE(caption, nullptr);
    caption->SetRawText("Saved");
    EXPECT_EQ(caption->GetText(), "Saved");
    // Closing takes every sprite out of the scene.
    manager->RequestClose(dialog, false);
    Draw();
    EXPECT_EQ(Pixel(centreX - 20, centreY), kBlack);
}

} // namespace
