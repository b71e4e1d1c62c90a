#include "gui/hxCTextButton.h"

#include "app/hxCoreRegistry.h"
#include "gui/fncButtonAction.h"
#include "gui/hxCAttributeSet.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "platform/hxITextSprite.h"

const char* const hxCTextButton::kTypeName = "TextButton";
const char* const hxCTextButton::kTypeSound = "audio/sfx/click.ogg";

namespace {
const int kBackspace = 8;
const int kReturn = 13;
} // namespace

hxCTextButton::hxCTextButton(hxCWindow* parent, bool modal) : hxCButton(parent, modal) {}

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
    hxCButton::SyncSprites();
}

void hxCTextButton::MoveTo(const hxSPoint& point) {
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
    labelOffsetX = attributes.GetInt("textXOff", 0);
    labelOffsetY = attributes.GetInt("textYOff", 0);
    labelKey = attributes.GetString("text");
    // The images first: the label box takes the button's size unless the layout gives one.
    LoadStateImages(attributes);
    int boxWidth = attributes.GetInt("width", width);
    int boxHeight = attributes.GetInt("height", height);
    hxSGuiTextDescription description;
    description.fontFile = attributes.GetString("font");
    description.lineSize = attributes.GetInt("lineSize", 0);
    description.boxWidth = boxWidth;
    description.boxHeight = boxHeight;
    description.justification = hxGuiJustificationFromText(attributes.GetString("textHFormatting"));
    description.layer = layer;
    description.position = {x + labelOffsetX, y + labelOffsetY};
    labelSprite = hxGuiCreateText(description);
    hxCButton::ReadAttributes(attributes);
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
    if (text.size() < 2 || text[0] != '&')
        return text;
    char marked = text[1];
    shortcut = static_cast<uint8_t>(marked & ~0x20);
    return "<u>" + std::string(1, marked) + "</u>" + text.substr(2);
}

void hxCTextButton::SetButtonText(const std::string& text) {
    if (editable) {
        fieldText = text;
        clearOnFirstKey = false;
        ShowLabel(text);
    } else {
        uint8_t shortcut = 0;
        std::string markup = ParseShortcutLabel(text, shortcut);
        if (shortcut != 0)
            shortcutKey = shortcut;
        ShowLabel(markup);
    }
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
    if (inputWindow == nullptr || !IsWithin(inputWindow))
        return false;
    if (clearOnFirstKey) {
        fieldText.clear();
        clearOnFirstKey = false;
        textChanged = true;
    }
    if (character == kBackspace) {
        if (fieldText.empty())
            return false;
        fieldText.pop_back();
        textChanged = true;
        return true;
    }
    if (character == kReturn) {
        // At once, without the press animation; this button is not touched afterwards.
        InvokeAction();
        return true;
    }
    if (character > 31) {
        if (static_cast<int>(fieldText.size()) >= maximumLength)
            return false;
        if (character == ' ' && fieldText.empty())
            return true; // a space at the very start is ignored
        fieldText += static_cast<char>(character);
        textChanged = true;
        hxGuiPlaySound(kTypeSound);
        return true;
    }
    return false;
}

void hxCTextButton::Update(int elapsedMs) {
    if (editable && textChanged) {
        SetButtonText(fieldText);
        if (textChangedAction != nullptr)
            textChangedAction->Invoke();
    }
    hxCButton::Update(elapsedMs);
}
