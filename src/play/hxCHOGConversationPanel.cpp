/*
 * Drives story conversations through one modal panel whose lines come from the string table. The
 * static entry points (start, resume and the offer helpers) first use FindSpeaker to check that a
 * line exists. They then open the layout under the root window and set the new panel's name,
 * speaker and message counter. ShowNextLine advances that counter by one message per done-button
 * press and starts each speaker search from the last speaker. The panel pauses the game level for
 * its lifetime, and the button action and FindOpenConversation find it by its window name rather
 * than through a pointer.
 */
#include "play/hxCHOGConversationPanel.h"

#include <cstdio>

#include "core/hxCoreRegistry.h"
#include "gui/hxCAnimatedPanel.h"
#include "gui/hxCButton.h"
#include "gui/hxCPanel.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxIWindowElement.h"
#include "gui/hxWindowSteps.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxCFileRT.h"
#include "platform/hxCStringTableRT.h"
#include "platform/hxDiagnostics.h"
#include "platform/hxISprite.h"
#include "platform/hxIStringTable.h"
#include "play/hxCEntityManager.h"
#include "play/hxCHOGGameLevel.h"

namespace {
// Empty text is how callers learn that a key is missing: a missing string table and a "#####"
// reply both become the empty string, which FindSpeaker treats as no line.
std::string LookUpText(const std::string& key) {
    hxIStringTable* table = hxGetStringTable();
    if (table == nullptr)
        return std::string();
    std::string text = table->GetString(key);
    return text == "#####" ? std::string() : text;
}

hxCHOGGameLevel* FindLevel() {
    return dynamic_cast<hxCHOGGameLevel*>(hxFindWindowNamed(hxCHOGGameLevel::kWindowName));
}

// The scene path without its folders and extension.
std::string SceneBase(const std::string& scenePath) {
    return hxCHOGGameLevel::SceneNameFromPath(scenePath);
}

// Act 0 or 1 leaves the name unchanged, while act 3 turns "forest-pre" into "ACT3-forest-pre".
std::string WithAct(const std::string& name, uint32_t act) {
    return act > 1 ? "ACT" + std::to_string(act) + "-" + name : name;
}
} // namespace

// Pausing here and unpausing in the destructor ties the level's pause to the panel's lifetime;
// both times the level is looked up by window name.
hxCHOGConversationPanel::hxCHOGConversationPanel() {
    if (hxCHOGGameLevel* level = FindLevel())
        level->SetPaused(true);
}

hxCHOGConversationPanel::~hxCHOGConversationPanel() {
    if (hxCHOGGameLevel* level = FindLevel())
        level->SetPaused(false);
    if (hxCAudioManagerRT* audio = hxGetAudioManager())
        audio->StopSpeech();
}

uint32_t hxCHOGConversationPanel::GetTypeId() const {
    // The hash of the class name is computed once, on the first call, and then shared by every
    // panel.
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void hxCHOGConversationPanel::Setup() {
    hxCWindowManager* windows = hxGetWindowManager();
    // The done button is searched for among all windows first and only then among this panel's own
    // elements; whichever is found gets the panel's nextAction.
    hxCWindow* found = windows != nullptr ? windows->FindWindowNamed(kDoneButton) : nullptr;
    if (found == nullptr)
        found = FindByName(kDoneButton);
    if (auto* button = dynamic_cast<hxCButton*>(found))
        button->SetAction(&nextAction);
    else
        hxReport("Layout %s: hxCHOGConversationPanel expects a Button named \"%s\"\n", layoutFile.c_str(),
                 kDoneButton);
}

// For example, LineKey("intro", 3, 2) gives "introc3m2".
std::string hxCHOGConversationPanel::LineKey(const std::string& name, int character, int message) {
    return name + "c" + std::to_string(character) + "m" + std::to_string(message);
}

// With the same arguments this gives "audio/speech/introc3m2.ogg".
std::string hxCHOGConversationPanel::VoicePath(const std::string& name, int character, int message) {
    return "audio/speech/" + LineKey(name, character, message) + ".ogg";
}

// The portrait and animation paths differ only in extension: character 4 gives
// ".../character4.png" here and ".../character4.xml" below.
std::string hxCHOGConversationPanel::PortraitPath(int character) {
    return "gui/graphics/characters/character" + std::to_string(character) + ".png";
}

std::string hxCHOGConversationPanel::AnimationPath(int character) {
    return "gui/graphics/characters/character" + std::to_string(character) + ".xml";
}

int hxCHOGConversationPanel::FindSpeaker(const TextLookup& lookup, const std::string& name, int current,
                                         int message) {
    // An out-of-range start, such as 0 or 26, makes the search begin at character 1.
    if (current < 1 || current > kCharacterCount)
        current = 1;
    int candidate = current;
    // The loop tries each of the 25 characters once: starting from 24 it tries 24, 25, 1, 2 and so
    // on up to 23, then returns 0.
    do {
        if (!lookup(LineKey(name, candidate, message)).empty())
            return candidate;
        candidate = candidate % kCharacterCount + 1;
    } while (candidate != current);
    return 0;
}

bool hxCHOGConversationPanel::ConversationExists(const TextLookup& lookup, const std::string& name) {
    // Only message 1 is checked, and every character is tried for it.
    return FindSpeaker(lookup, name, 1, 1) != 0;
}

bool hxCHOGConversationPanel::ConversationExists(const std::string& name) {
    return ConversationExists(LookUpText, name);
}

bool hxCHOGConversationPanel::StartConversation(const std::string& name) {
    return ResumeConversation(name, 1, 1);
}

bool hxCHOGConversationPanel::ResumeConversation(const std::string& name, int character, int message) {
    // The line is checked before the layout opens, so a missing conversation never shows an empty
    // panel; a message of 0 or below is rejected at once.
    if (message < 1 || FindSpeaker(LookUpText, name, character, message) == 0)
        return false;
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows == nullptr)
        return false;
    auto* panel =
        dynamic_cast<hxCHOGConversationPanel*>(windows->OpenLayout(kLayout, true, windows->GetRootWindow()));
    // A panel with the wrong name is reported but still used when the cast succeeded; only a
    // failed cast returns false.
    if (panel == nullptr || panel->GetName() != kWindowName) {
        hxReport("Layout %s: its window must be a hxCHOGConversationPanel named \"%s\"; conversation %s not "
                 "shown\n",
                 kLayout, kWindowName, name.c_str());
        if (panel == nullptr)
            return false;
    }
    if (message == 1)
        std::printf("Conversation: %s\n", name.c_str());
    else
        std::printf("Conversation: %s resumed at message %d\n", name.c_str(), message);
    panel->conversationName = name;
    panel->character = character;
    // The counter is stored one below the wanted message because ShowNextLine increments it before
    // searching, so resuming at message 3 stores 2 and shows 3.
    panel->message = message - 1;
    panel->ShowNextLine();
    return true;
}

void hxCHOGConversationPanel::ShowNextLine() {
    hxCAudioManagerRT* audio = hxGetAudioManager();
    // Speech from the previous line is stopped first, even when the text box turns out to be
    // missing.
    if (audio != nullptr)
        audio->StopSpeech();
    auto* text = dynamic_cast<hxCTextBox*>(FindByName(kTextBox));
    // Without the text box the message counter is left unchanged, so nothing advances.
    if (text == nullptr)
        return;
    ++message;
    // Starting the search at the last speaker finds a run of lines by one character without
    // scanning from character 1.
    const int speaker = FindSpeaker(LookUpText, conversationName, character, message);
    if (speaker == 0) {
        // Setting ended makes FindOpenConversation report nothing while the close request is
        // pending.
        ended = true;
        std::printf("Conversation: %s ends\n", conversationName.c_str());
        if (hxCWindowManager* windows = hxGetWindowManager())
            windows->RequestClose(this, false);
        return;
    }
    character = speaker;
    const std::string key = LineKey(conversationName, character, message);
    std::printf("Conversation: %s spoken by character %d\n", key.c_str(), character);
    text->SetRawText(LookUpText(key));
    const std::string portrait = PortraitPath(character);
    if (auto* mugShot = dynamic_cast<hxCPanel*>(FindByName(kPortraitPanel))) {
        // A speaker without a portrait shows none, rather than the face of whoever spoke before.
        const bool hasPortrait = FileExists(portrait, false);
        if (hasPortrait)
            mugShot->ReplaceImage(portrait);
        else
            hxReport("Conversation %s: no portrait %s; the line is shown without it\n", key.c_str(),
                     portrait.c_str());
        if (mugShot->GetSprite())
            mugShot->GetSprite()->SetVisible(hasPortrait);
    }
    if (auto* animation = dynamic_cast<hxCAnimatedPanel*>(FindByName(kPortraitAnimation)))
        animation->SetAnimation(AnimationPath(character), kPortraitAnimationLayer);
    // Only the localised path is checked, so when that file is missing the line stays silent.
    const std::string voice = hxLocalisedAssetPath(VoicePath(conversationName, character, message));
    if (!FileExists(voice, false)) {
        hxReport("Conversation %s: no voice %s; the line is shown without it\n", key.c_str(), voice.c_str());
        return;
    }
    if (audio != nullptr)
        audio->PlaySound(voice, false, true, hxIAudioManager::kGroupSpeech);
}

void hxCHOGConversationPanel::fncConversationNextAction::Invoke() {
    // The action reaches the panel by window name rather than through its owner, so it drives
    // whichever panel named "ConversationPanel" is found.
    if (auto* panel = dynamic_cast<hxCHOGConversationPanel*>(hxFindWindowNamed(kWindowName)))
        panel->ShowNextLine();
}

std::string hxCHOGConversationPanel::OpeningConversationName(const std::string& scenePath, uint32_t act) {
    return WithAct(SceneBase(scenePath) + "-pre", act);
}

std::string hxCHOGConversationPanel::ClosingConversationName(const TextLookup& lookup,
                                                             const std::string& scenePath, uint32_t act) {
    const std::string name = WithAct(SceneBase(scenePath), act);
    // The plain scene name is used when its conversation exists; otherwise the "-post" name is
    // returned without a check, and callers check it themselves.
    return ConversationExists(lookup, name) ? name : name + "-post";
}

void hxCHOGConversationPanel::FindOpenConversation(std::string& name, int& character, int& message) {
    // The name is cleared first, so an empty name means there is no open conversation; in that
    // case character and message keep the values the caller passed in.
    name.clear();
    auto* panel = dynamic_cast<hxCHOGConversationPanel*>(hxFindWindowNamed(kWindowName));
    // A message below 1 means no line has been shown yet. The message returned is the line on
    // show, and ResumeConversation shows that same line again because it stores message minus one.
    if (panel == nullptr || panel->ended || panel->message < 1)
        return;
    name = panel->conversationName;
    character = panel->character;
    message = panel->message;
}

void hxCHOGConversationPanel::OfferOpeningConversation(hxCEntityManager& manager) {
    if (!manager.IsActIntroPending())
        return;
    // The pending flag is cleared before the existence check, so a scene without an opening
    // conversation is not offered one again.
    manager.ClearActIntroPending();
    const std::string name = OpeningConversationName(manager.GetScenePath(), manager.GetActNumber());
    if (ConversationExists(name))
        StartConversation(name);
}

void hxCHOGConversationPanel::OfferClosingConversation(const hxCEntityManager& manager) {
    if (HasClosingConversation(manager))
        StartConversation(
            ClosingConversationName(LookUpText, manager.GetScenePath(), manager.GetActNumber()));
}

bool hxCHOGConversationPanel::HasClosingConversation(const hxCEntityManager& manager) {
    return ConversationExists(
        ClosingConversationName(LookUpText, manager.GetScenePath(), manager.GetActNumber()));
}

void hxCHOGConversationPanel::OfferItemConversation(const std::string& entityName) {
    // Only the first dash splits the name: "key-gold" gives "chat-gold", "a-b-c" gives "chat-b-c",
    // and a name without a dash is used whole.
    const size_t dash = entityName.find('-');
    const std::string name = "chat-" + (dash == std::string::npos ? entityName : entityName.substr(dash + 1));
    if (ConversationExists(name))
        StartConversation(name);
}
