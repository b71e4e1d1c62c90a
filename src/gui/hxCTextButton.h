#pragma once
// A button with a localised label ("TextButton"). A label written "&Quit" makes Q the shortcut key and shows
// the Q underlined. A text button can also be a one-line text field that takes typed characters.

#include <memory>
#include <string>

#include "gui/hxCButton.h"

class hxITextSprite;

class hxCTextButton : public hxCButton {
  public:
    // Text fields hold UTF-8: Backspace takes away a whole character, and a typed character is let in only
    // when all its bytes fit within the field's length limit (in bytes), so neither ever splits one.
    static void RemoveLastCharacter(std::string& text);
    // Appends one typed byte; false (text unchanged) when it would exceed maxBytes or is a stray
    // continuation byte.
    static bool AppendTypedByte(std::string& text, unsigned char byte, int maxBytes);

    hxCTextButton(hxCWindow* parent, bool modal);
    ~hxCTextButton() override;

    // window
    void RemoveFromScene() override;
    void AddToScene() override;
    void Update(int elapsedMs) override;
    void SyncSprites() override;
    void MoveTo(const hxSPoint& point) override;
    void ReadAttributes(const hxCAttributeSet& attributes) override;
    void SetPosition(const hxSPoint& point) override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kTypeName; }
    void SetEnabled(bool on) override;

    // label
    // Every label change: an editable field's text, or a label with an optional & shortcut marker.
    void SetButtonText(const std::string& text);
    // Shows the localisation of key; label key, field text and flags stay.
    void SetLabelFromKey(const std::string& key);
    // The text the label sprite shows now.
    std::string GetLabelText() const { return labelText; }
    // The width of the label's text as drawn, pixels (0 without a label sprite).
    int GetLabelWidth() const;
    const std::string& GetLabelKey() const { return labelKey; }

    // text field
    void MakeEditable(const std::string& initialText, const std::string& placeholderText, int maximumLength,
                      fncButtonAction* textChangedAction);
    // What Return typed into the editable field runs (a dialog's confirm); none: the field's own action.
    void SetReturnAction(fncButtonAction* action) { returnAction = action; }
    bool OnChar(int character) override;
    const std::string& GetFieldText() const { return fieldText; }
    bool IsEditable() const { return editable; }

    // The label markup of text whose first character is '&': the shortcut key (the second character, upper
    // case for letters) and "<u>c</u>rest". Text without the marker comes back unchanged with key 0.
    static std::string ParseShortcutLabel(const std::string& text, uint8_t& shortcut);

    static const char* const kTypeName;
    static const char* const kTypeSound;

  protected:
    // A click on a text field only puts the player there: characters typed at once, while its press
    // animation still plays, must reach it.
    bool BlocksInputWhilePressed() const override { return !editable; }
    void ShowLabel(const std::string& text);
    void PlaceLabel();

    std::shared_ptr<hxITextSprite> labelSprite; // none without a sprite source
    std::string labelKey;                       // string-table key of the label
    bool editable = false;                      // the label is a text field
    int maximumLength = 0;                      // characters the field takes
    std::string fieldText;                      // the field's text
    std::string placeholder;                    // shown until the first key
    bool clearOnFirstKey = false;               // the first key replaces the placeholder
    bool textChanged = false;                   // the field changed since the label was refreshed
    int labelOffsetX = 0;                       // label centre relative to the button centre, pixels
    int labelOffsetY = 0;
    fncButtonAction* textChangedAction = nullptr; // not owned
    fncButtonAction* returnAction = nullptr;      // run by Return in the field, not owned; none: the action
    std::string labelText;                        // the text given to the label sprite last
};
