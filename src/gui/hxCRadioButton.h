#pragma once
// A radio button ("RadioButton"): a check box that clears the other radio buttons of its group among its
// siblings when it is selected. It owns its value.

#include "gui/hxCCheckBox.h"

class hxCRadioButton : public hxCCheckBox {
  public:
    hxCRadioButton(hxCWindow* parent, bool modal);

    bool IsRadioButton() const override { return true; }
    bool OnMouseDown(const hxSPoint& point) override;
    bool OnKeyDown(int key) override;
    void ReadAttributes(const hxCAttributeSet& attributes) override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kTypeName; }
    // Radio buttons keep their own value.
    void BindValue(bool* boundValue) override {}
    void Toggle() override;

    int GetGroup() const { return group; }
    // Sets the value without running the action (used when another member of the group is selected).
    void SetSelected(bool selected);

    static const char* const kTypeName;

  private:
    bool ownValue = false; // the value this button is bound to
    int group = 0;         // radio group among the siblings
};
