/*
 * Radio-button behaviour on top of the check box: the button aims the check box's value at its own
 * flag, takes its group and starting state from the layout, ignores clicks that would unselect it,
 * and before toggling clears each radio sibling of the same group through SetSelected.
 */
#include "gui/hxCRadioButton.h"

#include "core/hxCAttributeSet.h"

const char* const hxCRadioButton::kTypeName = "RadioButton";

hxCRadioButton::hxCRadioButton(hxCWindow* parent, bool modal) : hxCCheckBox(parent, modal) {
    value = &ownValue;
}

uint32_t hxCRadioButton::GetTypeId() const {
    static const uint32_t id = HashTypeName(kTypeName);
    return id;
}

void hxCRadioButton::ReadAttributes(const hxCAttributeSet& attributes) {
    group = attributes.GetInt("radioGroup", 0);
    // Only the exact text "true" selects the button; group and state are both set before the base
    // reads the rest.
    ownValue = attributes.GetString("radioValue") == "true";
    hxCCheckBox::ReadAttributes(attributes);
}

bool hxCRadioButton::OnMouseDown(const hxSPoint& point) {
    // A selected radio button stays selected when clicked.
    if (ownValue)
        return false;
    return hxCCheckBox::OnMouseDown(point);
}

bool hxCRadioButton::OnKeyDown(int key) {
    // A selected radio button stays selected when its shortcut is pressed, as when it is clicked.
    if (ownValue)
        return GetShortcutKey() != 0 && key == GetShortcutKey();
    return hxCCheckBox::OnKeyDown(key);
}

void hxCRadioButton::SetSelected(bool selected) {
    ownValue = selected;
    ShowValue(false);
}

void hxCRadioButton::Toggle() {
    if (parent != nullptr) {
        for (const auto& sibling : parent->GetChildren()) {
            if (sibling.get() == this || !sibling->IsRadioButton())
                continue;
            auto* radio = dynamic_cast<hxCRadioButton*>(sibling.get());
            if (radio != nullptr && radio->group == group)
                radio->SetSelected(false);
        }
    }
    hxCCheckBox::Toggle();
}
