#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "engine/TAudioTestSupport.h"
#include "gui/fncButtonAction.h"
#include "gui/hxCButton.h"
#include "gui/hxCCheckBox.h"
#include "gui/hxCDelayedTextButton.h"
#include "gui/hxCRadioButton.h"
#include "gui/hxCTextButton.h"
#include "gui/hxIPausable.h"
#include "platform/hxCAudioManagerRT.h"

namespace {

using guitest::Fake;
using guitest::GuiTest;

struct CountingAction : fncButtonAction {
    void Invoke() override { ++count; }
    int count = 0;
};

const char* const kButtonImages = "imageUp=up.png imageOver=over.png imageDown=down.png";

class Buttons : public GuiTest {
  protected:
    // A modal dialog with one button at the screen's centre, attached.
    template <class Element = hxCButton>
    Element* OpenButton(const std::string& type, const std::string& extra) {
        hxCWindow* dialog = Open("Panel { name=\"dialog\" " + type + " { name=\"button\" " + kButtonImages +
                                 " " + extra + " } }");
        manager->UpdateGui(16);
        auto* button = dynamic_cast<Element*>(dialog->FindByName("button"));
        button->SetAction(&action);
        return button;
    }
    int VisibleState(hxCButton* button) {
        for (int i = 0; i < 3; ++i) {
            if (Fake(button->GetStateSprite(i))->state.visible)
                return i;
        }
        return hxCButton::kNone;
    }

    hxSPoint centre{683, 384};
    hxSPoint outside{10, 10};
    CountingAction action;
};

TEST_F(Buttons, ClickPlaysTheAnimationThenRunsTheActionInALaterUpdate) {
    hxCButton* button = OpenButton("Button", "");
    manager->OnMouseDown(centre);
    EXPECT_EQ(VisibleState(button), hxCButton::kOver);
    manager->OnMouseUp(centre);
    EXPECT_EQ(VisibleState(button), hxCButton::kDown);
    EXPECT_TRUE(manager->IsInputBlocked());
    EXPECT_EQ(action.count, 0);
    // Nothing else gets input while the animation runs.
    manager->OnMouseDown(centre);
    EXPECT_FALSE(button->IsPressed());
    manager->UpdateGui(100);
    EXPECT_EQ(VisibleState(button), hxCButton::kOver); // 100 ms left: bit 7 clear
    EXPECT_EQ(action.count, 0);
    manager->UpdateGui(99);
    EXPECT_EQ(action.count, 0);
    manager->UpdateGui(1);
    EXPECT_EQ(action.count, 1);
    EXPECT_FALSE(manager->IsInputBlocked());
    EXPECT_EQ(VisibleState(button), hxCButton::kUp);
}

TEST_F(Buttons, ReleasingOutsideRestoresTheUpImageAndRunsNothing) {
    hxCButton* button = OpenButton("Button", "");
    manager->OnMouseDown(centre);
    manager->OnMouseMove(outside);
    EXPECT_EQ(VisibleState(button), hxCButton::kUp);
    manager->OnMouseUp(outside);
    manager->UpdateGui(500);
    EXPECT_EQ(action.count, 0);
    EXPECT_FALSE(manager->IsInputBlocked());
}

TEST_F(Buttons, DisabledButtonIsInvisibleAndDeaf) {
    hxCButton* button = OpenButton("Button", "shortcutKey=k");
    button->SetEnabled(false);
    EXPECT_EQ(VisibleState(button), hxCButton::kNone);
    manager->OnMouseDown(centre);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->OnKeyDown('k'));
}

TEST_F(Buttons, ShortcutKeysOnlyWorkInsideTheTopmostModalWindow) {
    hxCButton* below = OpenButton("Button", "shortcutKey=Q");
    hxCWindow* quit = Open("Panel { name=\"QuitGameMenuWindow\" Button { name=\"yes\" " +
                           std::string(kButtonImages) + " shortcutKey=Y } }");
    manager->UpdateGui(16);
    auto* yes = dynamic_cast<hxCButton*>(quit->FindByName("yes"));
    CountingAction yesAction;
    yes->SetAction(&yesAction);
    hxCKeyInputHandler* keys = hxGetKeyInputHandler();
    keys->SetPendingKey('Q');
    keys->Dispatch();
    EXPECT_FALSE(below->IsAnimating());
    keys->SetPendingKey('Y');
    keys->Dispatch();
    EXPECT_TRUE(yes->IsAnimating());
    manager->UpdateGui(200);
    EXPECT_EQ(yesAction.count, 1);
    // With the dialog gone the first button answers again.
    manager->RequestClose(quit, false);
    keys->SetPendingKey('Q');
    keys->Dispatch();
    EXPECT_TRUE(below->IsAnimating());
}

TEST_F(Buttons, AmpersandLabelSetsTheShortcutAndUnderlinesIt) {
    auto* button = OpenButton<hxCTextButton>("TextButton", "");
    button->SetButtonText("&quit");
    EXPECT_EQ(button->GetShortcutKey(), 'Q');
    EXPECT_EQ(button->GetLabelText(), "<u>q</u>uit");
    button->SetButtonText("Plain");
    EXPECT_EQ(button->GetLabelText(), "Plain");
}

TEST_F(Buttons, TypingIntoAnEditableField) {
    auto* field = OpenButton<hxCTextButton>("TextButton", "");
    CountingAction changed;
    field->MakeEditable("", "Enter a name", 4, &changed);
    EXPECT_EQ(field->GetLabelText(), "Enter a name");
    hxCKeyInputHandler* keys = hxGetKeyInputHandler();
    for (int c : {' ', 'a', ' ', 'b', 'c', 'd', 'e'}) {
        keys->SetPendingCharacter(c);
        keys->Dispatch();
    }
    // The placeholder went with the first key; a leading space is dropped; the fifth character does not fit.
    EXPECT_EQ(field->GetFieldText(), "a bc");
    manager->UpdateGui(16);
    EXPECT_EQ(field->GetLabelText(), "a bc");
    EXPECT_EQ(changed.count, 1);
    keys->SetPendingCharacter(8);
    keys->Dispatch();
    EXPECT_EQ(field->GetFieldText(), "a b");
    keys->SetPendingCharacter(13);
    keys->Dispatch();
    EXPECT_EQ(action.count, 1); // Return runs the action at once
}

struct PausedLevel : hxCWindow, hxIPausable {
    PausedLevel() : hxCWindow(false) { SetName("hxCHOGGameLevel"); }
    bool IsPaused() const override { return paused; }
    bool paused = false;
};

TEST_F(Buttons, DelayedButtonFillsInItsDelayAndStandsStillWhilePaused) {
    sprites->sizes["fill.png"] = {100, 40};
    auto* button =
        OpenButton<hxCDelayedTextButton>("DelayedTextButton", "imageFill=fill.png fillDelaySecs 10");
    EXPECT_TRUE(button->IsFilling());
    manager->OnMouseDown(centre);
    EXPECT_FALSE(button->IsPressed());
    manager->UpdateGui(5000); // the update that attached it did not update it
    // Half full: the bottom half of the image, its bottom edge kept in place.
    auto* fill = Fake(button->GetFillSprite());
    EXPECT_EQ(fill->sourceRect.y, 20);
    EXPECT_EQ(fill->sourceRect.h, 20);
    EXPECT_EQ(fill->state.position.y, 384 + 10);
    auto* level = new PausedLevel();
    level->paused = true;
    Root()->AddChild(level);
    manager->UpdateGui(5000);
    EXPECT_EQ(button->GetElapsedMs(), 5000);
    level->paused = false;
    manager->UpdateGui(4999);
    EXPECT_TRUE(button->IsFilling());
    manager->UpdateGui(1);
    EXPECT_FALSE(button->IsFilling());
    manager->OnMouseDown(centre);
    EXPECT_TRUE(button->IsPressed());
}

// A click on a button that is still filling is refused with the refusal sound; a click beside it is not
// the button's and makes no sound.
TEST_F(Buttons, DelayedButtonRefusesAPressWhileFillingWithASound) {
    AudioTestOutput output(RT50::TAudioOutput::Silent, fernwood_test::DataFolder().string());
    hxCAudioManagerRT audio;
    hxGetCore().audioManager.Set(&audio);
    auto* button =
        OpenButton<hxCDelayedTextButton>("DelayedTextButton", "imageFill=fill.png fillDelaySecs 10");
    ASSERT_TRUE(button->IsFilling());
    manager->OnMouseDown(outside);
    EXPECT_FALSE(audio.IsSoundPlaying(hxCDelayedTextButton::kRefusedSound));
    manager->OnMouseDown(centre);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(audio.IsSoundPlaying(hxCDelayedTextButton::kRefusedSound));
    hxGetCore().audioManager.Set(nullptr);
}

TEST_F(Buttons, RadioButtonsClearTheirGroupOnly) {
    hxCWindow* dialog =
        Open("Panel { name=\"d\"\n"
             " RadioButton { name=\"a\" imageOff=off.png imageOn=on.png radioGroup 1 radioValue=true "
             "xPos=-300 }\n"
             " RadioButton { name=\"b\" imageOff=off.png imageOn=on.png radioGroup 1 }\n"
             " RadioButton { name=\"c\" imageOff=off.png imageOn=on.png radioGroup 2 radioValue=true "
             "xPos 300 }\n}");
    manager->UpdateGui(16);
    auto* a = dynamic_cast<hxCRadioButton*>(dialog->FindByName("a"));
    auto* b = dynamic_cast<hxCRadioButton*>(dialog->FindByName("b"));
    auto* c = dynamic_cast<hxCRadioButton*>(dialog->FindByName("c"));
    // Clicking the selected one changes nothing.
    manager->OnMouseDown({383, 384});
    manager->OnMouseUp({383, 384});
    EXPECT_TRUE(a->GetValue());
    manager->OnMouseDown(centre);
    manager->OnMouseUp(centre);
    EXPECT_FALSE(a->GetValue());
    EXPECT_TRUE(b->GetValue());
    EXPECT_TRUE(c->GetValue());
    EXPECT_TRUE(Fake(a->GetImage(hxCCheckBox::kOff))->state.visible);
    EXPECT_FALSE(Fake(a->GetImage(hxCCheckBox::kOn))->state.visible);
}

TEST_F(Buttons, CheckBoxTogglesItsBoundValueByClickAndShortcut) {
    hxCWindow* dialog =
        Open("Panel { CheckBox { name=\"box\" imageOff=off.png imageOn=on.png text=\"&mute\" } }");
    manager->UpdateGui(16);
    auto* box = dynamic_cast<hxCCheckBox*>(dialog->FindByName("box"));
    // Unbound: nothing happens.
    manager->OnMouseDown(centre);
    manager->OnMouseUp(centre);
    EXPECT_FALSE(box->GetValue());
    bool muted = false;
    box->BindValue(&muted);
    box->SetAction(&action);
    manager->OnMouseDown(centre);
    manager->OnMouseUp(centre);
    EXPECT_TRUE(muted);
    EXPECT_EQ(action.count, 1);
    EXPECT_EQ(box->GetShortcutKey(), 'M');
    hxGetKeyInputHandler()->SetPendingKey('M');
    hxGetKeyInputHandler()->Dispatch();
    EXPECT_FALSE(muted);
}

// A selected radio button stays selected by its "&" shortcut, as by a click; an unselected one is selected.
TEST_F(Buttons, RadioShortcutNeverDeselectsTheSelectedButton) {
    hxCWindow* dialog =
        Open("Panel { name=\"d\"\n"
             " RadioButton { name=\"a\" imageOff=off.png imageOn=on.png radioGroup 1 radioValue=true "
             "text=\"&easy\" xPos=-300 }\n"
             " RadioButton { name=\"b\" imageOff=off.png imageOn=on.png radioGroup 1 text=\"&hard\" }\n}");
    manager->UpdateGui(16);
    auto* a = dynamic_cast<hxCRadioButton*>(dialog->FindByName("a"));
    auto* b = dynamic_cast<hxCRadioButton*>(dialog->FindByName("b"));
    hxCKeyInputHandler* keys = hxGetKeyInputHandler();
    keys->SetPendingKey('E');
    keys->Dispatch();
    EXPECT_TRUE(a->GetValue());
    EXPECT_FALSE(b->GetValue());
    keys->SetPendingKey('H');
    keys->Dispatch();
    EXPECT_FALSE(a->GetValue());
    EXPECT_TRUE(b->GetValue());
    keys->SetPendingKey('H');
    keys->Dispatch();
    EXPECT_TRUE(b->GetValue());
}

// Letter keys arrive upper-case, so a layout's lower-case "shortcutKey" means that letter's key.
TEST_F(Buttons, LowerCaseShortcutKeyFires) {
    hxCButton* button = OpenButton("Button", "shortcutKey=k");
    EXPECT_EQ(button->GetShortcutKey(), 'K');
    hxGetKeyInputHandler()->SetPendingKey('K');
    hxGetKeyInputHandler()->Dispatch();
    EXPECT_TRUE(button->IsAnimating());
}

// A layout names the keys without a character by word; Escape is kept beside a label's "&" letter, and a
// pad's B ("back", key 0x1C) presses an Escape button too, while other keys and unknown words press nothing.
TEST_F(Buttons, NamedShortcutKeysAndEscapeWithAPadsBack) {
    const struct {
        const char* extra;
        const char* label; // set after the layout, as menus do; empty: none
        int key;
        bool presses;
    } rows[] = {
        {"shortcutKey=PageUp", "", 0x21, true},   {"shortcutKey=PageDown", "", 0x22, true},
        {"shortcutKey=Return", "", 13, true},     {"shortcutKey=Escape", "", 27, true},
        {"shortcutKey=Escape", "", 0x1C, true},   {"shortcutKey=Escape", "&done", 27, true},
        {"shortcutKey=Escape", "&done", 'D', true}, {"shortcutKey=Escape", "", 'E', false},
        {"shortcutKey=PageUp", "", 0x1C, false},  {"shortcutKey=Home", "", 'H', false},
        {"", "", 0x1C, false},
    };
    for (const auto& row : rows) {
        auto* button = OpenButton<hxCTextButton>("TextButton", row.extra);
        if (*row.label != 0)
            button->SetButtonText(row.label);
        hxGetKeyInputHandler()->SetPendingKey(row.key);
        hxGetKeyInputHandler()->Dispatch();
        EXPECT_EQ(button->IsAnimating(), row.presses) << row.extra << " " << row.label << " key " << row.key;
        manager->UpdateGui(250); // the press ends and lets input through again
        manager->UpdateGui(16);
        hxGetWindowManager()->RequestClose(hxGetWindowManager()->FindWindowNamed("dialog"), false);
        manager->UpdateGui(16);
    }
}

// Fill delays far beyond any sensible value are cut, never overflowed, for casual and challenge players.
TEST_F(Buttons, HugeFillDelayIsCutNotOverflowed) {
    sprites->sizes["fill.png"] = {100, 40};
    auto* button =
        OpenButton<hxCDelayedTextButton>("DelayedTextButton", "imageFill=fill.png fillDelaySecs 2147483647");
    EXPECT_EQ(button->GetDelayMs(), hxCDelayedTextButton::kMaxDelayMs);
    EXPECT_TRUE(button->IsFilling());
}

// Text fields hold UTF-8: Backspace removes whole characters and the length limit never splits one.
TEST(TextFields, BackspaceAndTheLengthLimitKeepUtf8CharactersWhole) {
    struct Case {
        std::string before;
        std::string afterBackspace;
    };
    const Case backspaces[] = {
        {"L\xC3\xA9", "L"},       // é: two bytes
        {"a\xE2\x82\xAC", "a"},   // €: three bytes
        {"\xF0\x9F\x8D\x8E", ""}, // an apple: four bytes
        {"L\xC3", "L"},           // a character not yet complete
        {"ab", "a"},
    };
    for (const Case& c : backspaces) {
        std::string text = c.before;
        hxCTextButton::RemoveLastCharacter(text);
        EXPECT_EQ(text, c.afterBackspace) << c.before;
    }
    // "Léa" typed byte by byte, then two Backspaces: "L".
    std::string field;
    for (unsigned char byte : std::string("L\xC3\xA9"
                                          "a"))
        EXPECT_TRUE(hxCTextButton::AppendTypedByte(field, byte, 12));
    hxCTextButton::RemoveLastCharacter(field);
    hxCTextButton::RemoveLastCharacter(field);
    EXPECT_EQ(field, "L");
    // With one byte left, é does not start; its second byte alone is never let in.
    std::string full = "abc";
    EXPECT_FALSE(hxCTextButton::AppendTypedByte(full, 0xC3, 4));
    EXPECT_FALSE(hxCTextButton::AppendTypedByte(full, 0xA9, 4));
    EXPECT_TRUE(hxCTextButton::AppendTypedByte(full, 'd', 4));
    EXPECT_EQ(full, "abcd");
    std::string two = "ab";
    EXPECT_TRUE(hxCTextButton::AppendTypedByte(two, 0xC3, 4));
    EXPECT_TRUE(hxCTextButton::AppendTypedByte(two, 0xA9, 4));
    EXPECT_EQ(two, "ab\xC3\xA9");
}

} // namespace
