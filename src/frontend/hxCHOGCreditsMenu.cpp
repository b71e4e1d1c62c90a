/*
 * Sets up the credits window. The Done button gets the close action. The numbered credits text
 * boxes are scanned in order until the first missing number, and each heading among them is
 * rewritten without its brackets and coloured yellow.
 */
#include "frontend/hxCHOGCreditsMenu.h"

#include <cstdio>

#include "frontend/hxCFrontEnd.h"
#include "gui/hxCButton.h"
#include "gui/hxCTextBox.h"
#include "gui/hxIWindowElement.h"
#include "platform/hxCColourRT.h"

hxCHOGCreditsMenu::hxCHOGCreditsMenu() = default;

uint32_t hxCHOGCreditsMenu::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

std::string hxCHOGCreditsMenu::HeadingText(const std::string& text, bool& heading) {
    // A heading is marked only by "[" as the first character. "[Design]" becomes "Design", "[Art]
    // team" becomes "Art team", and a heading without "]" only loses its "[".
    heading = !text.empty() && text[0] == '[';
    if (!heading)
        return text;
    std::string shown = text.substr(1);
    if (size_t close = shown.find(']'); close != std::string::npos)
        shown.erase(close, 1);
    return shown;
}

void hxCHOGCreditsMenu::Setup() {
    if (auto* button = FindElement<hxCButton>(kDoneButtonName, "Button", true))
        button->SetAction(&doneAction);
    for (int number = 0;; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, kTextNameFormat, number);
        auto* box = dynamic_cast<hxCTextBox*>(FindByName(name));
        if (box == nullptr)
            break;
        bool heading = false;
        const std::string shown = HeadingText(box->GetText(), heading);
        // Ordinary texts keep the text and colour the layout gave them.
        if (!heading)
            continue;
        box->SetRawText(shown);
        box->SetTextColour(MakeColour(1.0f, 1.0f, 0.0f, 1.0f));
    }
}

void hxCHOGCreditsMenu::fncCreditsDoneAction::Invoke() {
    hxCFrontEnd::CloseWindowNamed(kWindowName);
}
