/*
 * Shows a flashback panel and plays its spoken line each time AddToScene runs. The panel's layout
 * and window name come from the scene parameters at InitLua and are saved and loaded as two lines
 * in that order. NameKey turns the entity's name into one key. Format puts that key into both the
 * localised text key and the speech asset path. The destructor finds the window by name and asks
 * the window manager to close it.
 */
#include "hog/hxCTextComponent.h"

#include <cstdio>

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSaveText.h"
#include "entity/hxIEntity.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxCStringTableRT.h"

namespace {
// The entity's name after its first "-" ("TXT-letter" gives "letter").
std::string NameKey(const hxIEntity& entity) {
    // Returns "" without a name attribute; AddToScene then looks up "text-" and plays no speech.
    auto* attributes = entity.GetComponent<hxCAttributeComponent>();
    if (attributes == nullptr || !attributes->HasString("name"))
        return "";
    const std::string& name = attributes->GetString("name");
    size_t dash = name.find('-');
    return dash == std::string::npos ? name : name.substr(dash + 1);
}

std::string Format(const char* format, const std::string& value) {
    std::string text(format);
    // Only the first "%s" is replaced: "text-%s" with "letter" gives "text-letter". A format
    // without "%s" comes back unchanged.
    size_t at = text.find("%s");
    return at == std::string::npos ? text : text.replace(at, 2, value);
}
} // namespace

hxCTextComponent::~hxCTextComponent() {
    hxCWindowManager* manager = hxGetWindowManager();
    // Without a window name there is nothing to look up, and a window that is no longer found is
    // left alone.
    if (manager == nullptr || windowName.empty())
        return;
    if (hxCWindow* window = manager->FindWindowNamed(windowName))
        manager->RequestClose(window, false);
}

void hxCTextComponent::InitLua(const hxCAttributeSet& parameters) {
    layout = parameters.GetString(kLayoutParameter);
    windowName = parameters.GetString(kWindowNameParameter);
}

void hxCTextComponent::Save(hxCSaveText& text) {
    text.WriteLine(layout);
    text.WriteLine(windowName);
}

void hxCTextComponent::Load(hxCSaveText& text) {
    // Must read in the order Save writes: layout first, then window name.
    layout = std::string(text.TakeLine());
    windowName = std::string(text.TakeLine());
}

std::unique_ptr<hxIComponent> hxCTextComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCTextComponent>(newOwner);
}

void hxCTextComponent::AddToScene() {
    hxCAudioManagerRT* audio = hxGetAudioManager();
    // Any spoken line still playing stops first, so two lines never overlap.
    if (audio != nullptr)
        audio->StopSpeech();
    hxCWindowManager* manager = hxGetWindowManager();
    // Without a window manager neither the panel nor the speech is shown.
    if (manager == nullptr)
        return;
    // An open window with the configured name is reused; otherwise, or with no name set, the
    // layout opens under the root window each time.
    hxCWindow* window = windowName.empty() ? nullptr : manager->FindWindowNamed(windowName);
    if (window == nullptr && !layout.empty())
        window = manager->OpenLayout(layout, false, manager->GetRootWindow());
    std::string key = NameKey(*owner);
    if (window != nullptr) {
        // A child with that name that is not a text box counts as missing; only a diagnostic is
        // printed.
        if (auto* textBox = dynamic_cast<hxCTextBox*>(window->FindByName(kTextBoxName))) {
            // A text longer in one language than in another is drawn smaller rather than leave its note.
            textBox->SetRawText(hxGuiLocalise(Format(kTextKeyFormat, key)));
            textBox->FitTextToBox(textBox->GetMinimumFitSize());
        } else
            std::printf("Text layer: %s has no text box \"%s\"\n", layout.c_str(), kTextBoxName);
    }
    // The speech path is "audio/speech/<key>.ogg" passed through hxLocalisedAssetPath. It plays
    // even when no panel could be opened.
    if (audio != nullptr && !key.empty())
        audio->PlaySound(hxLocalisedAssetPath(Format(kSpeechFormat, key)), false, true,
                         hxIAudioManager::kGroupSpeech);
}
