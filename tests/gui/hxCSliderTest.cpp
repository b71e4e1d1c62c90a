/*
 * Tests for hxCSlider driven through the window manager's pointer events. They check the layout of
 * its track, end caps, knob and label, the mapping between the knob's x and a bound float, and
 * when the attached action fires. The Sliders fixture gives the slider images fixed sizes in the
 * fake sprite store, opens a dialog holding one slider 83 left of the screen centre, runs one
 * update and hooks up a counting action. The tests then press, move and release the pointer and
 * read back the knob, the value and the count.
 */
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "gui/fncButtonAction.h"
#include "gui/hxCSlider.h"

namespace {

using guitest::Fake;
using guitest::GuiTest;

// Counts each time the slider invokes its action, so the tests can check how often a release fires
// it.
struct CountingAction : fncButtonAction {
    void Invoke() override { ++count; }
    int count = 0;
};

const char* const kSliderImages = "imageBarLeft=left.png imageBarMid=mid.png imageBarRight=right.png "
                                  "imageKnob=knob.png imageKnobActive=active.png";

// A slider 200 wide centred at x = 600 (the dialog sits at the screen centre, 683, 384).
class Sliders : public GuiTest {
  protected:
    // With the dialog at 683 and xPos -83 the slider is centred at 600, so the default width of
    // 200 runs from 500 to 700.
    hxCSlider* OpenSlider(const std::string& extra = "width 200") {
        sprites->sizes["knob.png"] = {20, 20};
        sprites->sizes["active.png"] = {20, 20};
        sprites->sizes["left.png"] = {10, 20};
        sprites->sizes["right.png"] = {30, 20};
        sprites->sizes["mid.png"] = {120, 20};
        hxCWindow* dialog = Open(std::string("Panel { name=\"dialog\" Slider { name=\"slider\" xPos=-83 ") +
                                 kSliderImages + " " + extra + " text=\"volume\" textYOff=-30 } }");
        manager->UpdateGui(16);
        auto* slider = dynamic_cast<hxCSlider*>(dialog->FindByName("slider"));
        slider->SetAction(&action);
        return slider;
    }
    bool KnobActiveShown(hxCSlider* slider) {
        return Fake(slider->GetKnobActiveSprite())->state.visible &&
               !Fake(slider->GetKnobSprite())->state.visible;
    }

    CountingAction action;
    // The bound value starts at the middle, 0.5, which puts the knob at x 600.
    float value = 0.5f;
};

TEST_F(Sliders, LaysOutTrackCapsKnobAndLabelAroundItsCentre) {
    hxCSlider* slider = OpenSlider();
    EXPECT_EQ(slider->GetLeftEnd(), 500);
    EXPECT_EQ(Fake(slider->GetBarMiddleSprite())->drawnWidth, 200);
    // The end caps sit outside the track.
    EXPECT_EQ(Fake(slider->GetBarLeftSprite())->state.position.x, 500 - 5);
    EXPECT_EQ(Fake(slider->GetBarRightSprite())->state.position.x, 700 + 15);
    // textYOff -30 moves the label up from the dialog's y of 384.
    EXPECT_EQ(guitest::FakeText(slider->GetLabel())->state.position.y, 384 - 30);
    EXPECT_EQ(Fake(slider->GetKnobSprite())->state.layer,
              Fake(slider->GetBarMiddleSprite())->state.layer + 1);
    slider->BindValue(&value);
    EXPECT_EQ(slider->GetKnobX(), 600);
    EXPECT_EQ(Fake(slider->GetKnobSprite())->state.position.x, 600);
    EXPECT_TRUE(Fake(slider->GetBarMiddleSprite())->state.inScene);
    EXPECT_FALSE(Fake(slider->GetKnobActiveSprite())->state.visible);
}

TEST_F(Sliders, WidthZeroTakesTheBarImageWidth) {
    hxCSlider* slider = OpenSlider("width 0");
    // Width 0 takes mid.png's width of 120, so the track is centred at 600 and runs from 540.
    EXPECT_EQ(slider->GetTrackWidth(), 120);
    EXPECT_EQ(slider->GetLeftEnd(), 600 - 60);
}

TEST_F(Sliders, DraggingTheKnobSetsTheValueAndPinsAtTheEnds) {
    struct Row {
        int releaseX;
        int knobX;
        float value;
    };
    // The value is (knobX - 500) / 200: 550 gives 0.25; 10 is pinned at 500, giving 0; 1300 is
    // pinned at 700, giving 1.
    const Row rows[] = {{550, 550, 0.25f}, {10, 500, 0.0f}, {1300, 700, 1.0f}, {600, 600, 0.5f}};
    hxCSlider* slider = OpenSlider();
    for (const Row& row : rows) {
        value = 0.5f;
        action.count = 0;
        slider->BindValue(&value);
        // The press lands on the knob at its starting x of 600, which starts a drag.
        manager->OnMouseDown({600, 384});
        EXPECT_TRUE(KnobActiveShown(slider));
        // Far off vertically: the drag goes on and the value follows the pointer during it.
        manager->OnMouseMove({row.releaseX, 20});
        EXPECT_FLOAT_EQ(value, row.value) << row.releaseX;
        manager->OnMouseUp({row.releaseX, 700});
        EXPECT_EQ(slider->GetKnobX(), row.knobX);
        EXPECT_FLOAT_EQ(value, row.value);
        EXPECT_FALSE(slider->IsDragging());
        EXPECT_FALSE(KnobActiveShown(slider));
        // Once per release, also when nothing changed.
        EXPECT_EQ(action.count, 1);
    }
}

TEST_F(Sliders, PressingTheBarBesideTheKnobDoesNothing) {
    hxCSlider* slider = OpenSlider();
    slider->BindValue(&value);
    // At x 520 the press hits the bar, not the 20 wide knob at 600, so no drag starts and the
    // value stays put.
    manager->OnMouseDown({520, 384});
    EXPECT_FALSE(slider->IsDragging());
    manager->OnMouseMove({560, 384});
    manager->OnMouseUp({560, 384});
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(action.count, 0);
}

TEST_F(Sliders, ReleasingWithoutAnActionOrValueIsHarmless) {
    hxCSlider* slider = OpenSlider();
    slider->SetAction(nullptr);
    // With no action and no bound value, a press on the knob and a release far off still end the
    // drag.
    manager->OnMouseDown(Fake(slider->GetKnobSprite())->state.position);
    manager->OnMouseUp({10, 10});
    EXPECT_FALSE(slider->IsDragging());
}

} // namespace
