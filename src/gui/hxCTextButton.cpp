/*
 * Extends the image button with a label sprite and an optional one-line field. ReadAttributes
 * loads the state images, then builds the label sized to the button, and SetButtonText carries
 * every label change: a field shows its text as it is, while a plain label is scanned for a
 * leading & shortcut marker. In field mode OnChar edits fieldText byte by byte, with UTF-8-aware
 * Backspace and length checks, and only sets textChanged. The next Update pushes the text to the
 * label and runs the changed action, so several keys between updates cause one refresh.
 */
#include "gui/hxCTextButton.h"

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "gui/fncButtonAction.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "platform/hxITextSprite.h"

const char* const hxCTextButton::kTypeName = "TextButton";
const char* const hxCTextButton::kTypeSound = "audio/sfx/click.ogg";

namespace {
// Character codes as OnChar receives them.
const int kBackspace = 8;
const int kReturn = 13;
} // namespace

hxCTextButton::hxCTextButton(hxCWindow* parent, bool modal) : hxCButton(parent, modal) {}

// hxCButton's destructor cannot reach the label sprite, so it leaves the scene here.
hxCTextButton::~hxCTextButton() {
    if (labelSprite)
        labelSprite->RemoveFromScene();
    labelSprite.reset();
}

uint32_t hxCTextButton::GetTypeId() const {
    static const uint32_t id = HashTypeName(kTypeName);
    return id;
}

void hxCTextButton::RemoveFromScene() {
    if (labelSprite)
        labelSprite->RemoveFromScene();
    hxCButton::RemoveFromScene();
}

void hxCTextButton::AddToScene() {
    hxCButton::AddToScene();
    // The label goes in after the images so that it is drawn over them.
    if (labelSprite)
        labelSprite->AddToGuiScene();
}

void hxCTextButton::PlaceLabel() {
    if (labelSprite)
        labelSprite->SetPosition({x + labelOffsetX, y + labelOffsetY});
}

void hxCTextButton::SyncSprites() {
    PlaceLabel();
    // The label is placed first, then the base places its own sprites.
    hxCButton::SyncSprites();
}

void hxCTextButton::MoveTo(const hxSPoint& point) {
    // The label is placed from the new point before the base overwrites x and y.
    if (labelSprite)
        labelSprite->SetPosition({point.x + labelOffsetX, point.y + labelOffsetY});
    hxCButton::MoveTo(point);
}

void hxCTextButton::SetPosition(const hxSPoint& point) {
    if (labelSprite)
        labelSprite->SetPosition({point.x + labelOffsetX, point.y + labelOffsetY});
    hxCButton::SetPosition(point);
}

void hxCTextButton::ReadAttributes(const hxCAttributeSet& attributes) {
    labelOffsetX = attributes.GetCoordinate("textXOff", 0);
    labelOffsetY = attributes.GetCoordinate("textYOff", 0);
    labelKey = attributes.GetString("text");
    // The images first: the label box takes the button's size unless the layout gives one.
    LoadStateImages(attributes);
    // The defaults are the width and height that the images left.
    int boxWidth = attributes.GetCoordinate("width", width);
    int boxHeight = attributes.GetCoordinate("height", height);
    hxSGuiTextDescription description;
    description.fontFile = attributes.GetString("font");
    description.lineSize = attributes.GetInt("lineSize", 0);
    description.boxWidth = boxWidth;
    description.boxHeight = boxHeight;
    description.justification = hxGuiJustificationFromText(attributes.GetString("textHFormatting"));
    description.layer = layer;
    // The label starts at the old x, y; the base's SetPosition call, dispatched to this class,
    // then moves it to xPos, yPos plus the offsets.
    description.position = {x + labelOffsetX, y + labelOffsetY};
    labelSprite = hxGuiCreateText(description);
    hxCButton::ReadAttributes(attributes);
    // The label is localised after the base's read, so a shortcut taken from it is set last; an
    // empty key leaves the label blank.
    if (!labelKey.empty())
        SetButtonText(hxGuiLocalise(labelKey));
}

void hxCTextButton::ShowLabel(const std::string& text) {
    labelText = text;
    if (labelSprite)
        labelSprite->SetText(text);
}

std::string hxCTextButton::ParseShortcutLabel(const std::string& text, uint8_t& shortcut) {
    shortcut = 0;
    // Text shorter than two characters, even a lone "&", comes back unchanged.
    if (text.size() < 2 || text[0] != '&')
        return text;
    char marked = text[1];
    // Clearing bit 0x20 upper-cases ASCII letters. Example: "&quit" gives 'Q' and "<u>q</u>uit".
    shortcut = static_cast<uint8_t>(marked & ~0x20);
    return "<u>" + std::string(1, marked) + "</u>" + text.substr(2);
}

void hxCTextButton::SetButtonText(const std::string& text) {
    if (editable) {
        fieldText = text;
        // Text set from outside is no longer a placeholder.
        clearOnFirstKey = false;
        ShowLabel(text);
    } else {
        uint8_t shortcut = 0;
        std::string markup = ParseShortcutLabel(text, shortcut);
        // A label without the marker keeps the existing shortcut key.
        if (shortcut != 0)
            shortcutKey = shortcut;
        ShowLabel(markup);
    }
    // Cleared here, so Update does not push the same text again.
    textChanged = false;
}

int hxCTextButton::GetLabelWidth() const {
    return labelSprite ? labelSprite->GetTextWidth() : 0;
}

void hxCTextButton::SetLabelFromKey(const std::string& key) {
    ShowLabel(hxGuiLocalise(key));
}

void hxCTextButton::SetEnabled(bool on) {
    hxCButton::SetEnabled(on);
    if (labelSprite)
        labelSprite->SetVisible(on);
}

void hxCTextButton::MakeEditable(const std::string& initialText, const std::string& placeholderText,
                                 int maxLength, fncButtonAction* changedAction) {
    editable = true;
    placeholder = placeholderText;
    maximumLength = maxLength;
    textChangedAction = changedAction;
    // An empty initial text shows the placeholder as the field's text until the first key.
    if (initialText.empty()) {
        fieldText = placeholder;
        clearOnFirstKey = true;
    } else {
        fieldText = initialText;
        clearOnFirstKey = false;
    }
    ShowLabel(fieldText);
}

bool hxCTextButton::OnChar(int character) {
    if (!editable)
        return false;
    hxCWindowManager* manager = hxGetWindowManager();
    hxCWindow* inputWindow = manager != nullptr ? manager->GetInputWindow() : nullptr;
    // Typing is taken only while the manager's input window is this button or one of its
    // ancestors.
    if (inputWindow == nullptr || !IsWithin(inputWindow))
        return false;
    // Any first key clears the placeholder. If it is Backspace, it then finds the field empty and
    // returns false.
    if (clearOnFirstKey) {
        fieldText.clear();
        clearOnFirstKey = false;
        textChanged = true;
    }
    if (character == kBackspace) {
        if (fieldText.empty())
            return false;
        RemoveLastCharacter(fieldText);
        textChanged = true;
        return true;
    }
    if (character == kReturn) {
        // At once, without the press animation; this button is not touched afterwards.
        if (returnAction != nullptr)
            returnAction->Invoke();
        else
            InvokeAction();
        return true;
    }
    // Other codes below 32 are refused.
    if (character > 31) {
        if (character == ' ' && fieldText.empty())
            return true; // a space at the very start is ignored
        // The code is cut to one byte; false means it was refused.
        if (!AppendTypedByte(fieldText, static_cast<unsigned char>(character), maximumLength))
            return false;
        textChanged = true;
        // The sound plays only for an accepted byte.
        hxGuiPlaySound(kTypeSound);
        return true;
    }
    return false;
}

namespace {
bool IsContinuationByte(unsigned char byte) {
    // A continuation byte has the form 10xxxxxx.
    return (byte & 0xC0u) == 0x80u;
}

// The bytes of the UTF-8 sequence a lead byte starts (1 for ASCII and for bytes that start none).
size_t SequenceLength(unsigned char lead) {
    if ((lead & 0xE0u) == 0xC0u)
        return 2;
    if ((lead & 0xF0u) == 0xE0u)
        return 3;
    if ((lead & 0xF8u) == 0xF0u)
        return 4;
    return 1;
}

// Where the last character of text starts: its lead byte, or the first of trailing stray continuation bytes.
size_t LastCharacterStart(const std::string& text) {
    // Example: "aé" is 61 C3 A9. The loop steps back over A9 to start 2; C3 is a two-byte lead, so
    // start becomes 1 and erasing leaves "a". For "ab" the loop does not move and the last branch
    // gives 1.
    size_t start = text.size();
    while (start > 0 && IsContinuationByte(static_cast<unsigned char>(text[start - 1])))
        --start;
    if (start > 0 && SequenceLength(static_cast<unsigned char>(text[start - 1])) > 1)
        --start;
    else if (start == text.size() && start > 0)
        --start; // a one-byte character
    return start;
}
} // namespace

void hxCTextButton::RemoveLastCharacter(std::string& text) {
    // Empty text gives start 0 and nothing is erased.
    text.erase(LastCharacterStart(text));
}

bool hxCTextButton::AppendTypedByte(std::string& text, unsigned char byte, int maxBytes) {
    if (IsContinuationByte(byte)) {
        // Only completes a character already begun (whose lead byte was let in with room for all of it).
        const size_t start = LastCharacterStart(text);
        // Example: after lead 0xE2 (three bytes) and one continuation, start points at 0xE2 with 2
        // bytes present, so the byte goes in; a further continuation finds 3 of 3 and is refused.
        // An ASCII last byte counts as complete.
        if (start == text.size() ||
            text.size() - start >= SequenceLength(static_cast<unsigned char>(text[start])))
            return false;
        text += static_cast<char>(byte);
        return true;
    }
    // A lead byte reserves room for its whole sequence: with a limit of 10 and 9 bytes used, a
    // two-byte lead is refused though one byte is free.
    if (static_cast<long long>(text.size() + SequenceLength(byte)) > maxBytes)
        return false;
    text += static_cast<char>(byte);
    return true;
}

void hxCTextButton::Update(int elapsedMs) {
    if (editable && textChanged) {
        // SetButtonText clears textChanged, so this runs once per Update however many keys
        // arrived.
        SetButtonText(fieldText);
        if (textChangedAction != nullptr)
            textChangedAction->Invoke();
    }
    hxCButton::Update(elapsedMs);
}
