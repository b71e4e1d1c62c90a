/*
 * Setup reads the advert list and splits it into lines. For each line whose button exists, it
 * either attaches an action that opens the address or disables the button. The done button gets
 * the close action. The menu owns every action it attaches.
 */
#include "frontend/hxCHOGAdvertMenu.h"

#include <cctype>
#include <cstdio>

#include "core/hxCoreRegistry.h"
#include "frontend/hxCFrontEnd.h"
#include "gui/hxCButton.h"
#include "gui/hxIWindowElement.h"
#include "platform/hxCFileRT.h"
#include "platform/hxIPlatform.h"

namespace {
bool StartsWithNoCase(const std::string& text, const char* prefix) {
    // Lowercased text is compared with the prefix as written, so prefixes must be lower case. A
    // text shorter than the prefix fails.
    for (size_t i = 0; prefix[i] != 0; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}
} // namespace

uint32_t hxCHOGAdvertMenu::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

std::vector<std::string> hxCHOGAdvertMenu::SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        size_t length = end - start;
        // A list saved with Windows line ends keeps a carriage return before each line feed: it is no part
        // of the address.
        if (length > 0 && text[start + length - 1] == '\r')
            --length;
        lines.push_back(text.substr(start, length));
        // Skips the line feed. "a\n" yields only "a", because start then equals the size. "a\n\nb"
        // yields "a", "" and "b".
        start = end + 1;
    }
    return lines;
}

bool hxCHOGAdvertMenu::IsWebAddress(const std::string& line) {
    if (!StartsWithNoCase(line, "http://") && !StartsWithNoCase(line, "https://"))
        return false;
    for (unsigned char c : line)
        if (c <= 0x20 || c == 0x7f)
            return false;
    return true;
}

void hxCHOGAdvertMenu::Setup() {
    std::string text;
    auto file = NewFile();
    // An unreadable list leaves text empty, so no advert button is set up, though the done button
    // still gets its action.
    if (file->Open(kAdvertList, "rb"))
        text = file->ReadText();
    else
        std::printf("%s: cannot be read; the advert menu shows no adverts\n", kAdvertList);
    const std::vector<std::string> lines = SplitLines(text);
    for (size_t index = 0; index < lines.size(); ++index) {
        // Line index 0 belongs to button 1.
        const std::string buttonName = kPlayButtonPrefix + std::to_string(index + 1);
        auto* button = dynamic_cast<hxCButton*>(FindByName(buttonName));
        if (button == nullptr)
            continue;
        if (!IsWebAddress(lines[index])) {
            // Only web pages are opened: anything else (a file, a program, a damaged line) is refused here.
            std::printf("%s line %zu: refused \"%s\": only http:// and https:// addresses are opened\n",
                        kAdvertList, index + 1, lines[index].c_str());
            button->SetEnabled(false);
            continue;
        }
        // Held through unique_ptr, so growing ads never moves an action a button already points
        // at.
        ads.push_back(std::make_unique<fncAdAction>(lines[index]));
        button->SetAction(ads.back().get());
    }
    if (auto* done = FindElement<hxCButton>("AdvertDoneButton", "Button", true))
        done->SetAction(&closeAction);
}

void hxCHOGAdvertMenu::fncAdAction::Invoke() {
    if (hxIPlatform* platform = hxGetPlatform())
        platform->OpenWebPage(address);
}

void hxCHOGAdvertMenu::fncCloseAction::Invoke() {
    hxCFrontEnd::CloseWindowNamed(kWindowName);
}
