/*
 * Connects GUI code to the services outside it. Sprites come from the window manager's sprite
 * source, text from the string table, sounds from the audio manager and player settings from the
 * profile manager. Each function looks its service up again on every call. When the service is
 * absent, the function answers none, false or the key itself, so callers never need to check for a
 * service first.
 */
#include "gui/hxGuiServices.h"

#include "core/hxCoreRegistry.h"
#include "gui/hxCWindowManager.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxCMovieRT.h"
#include "platform/hxISprite.h"
#include "platform/hxIStringTable.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"

namespace {
// None when there is no window manager, and also when the manager holds no sprite source.
hxIGuiSpriteSource* GetSource() {
    hxCWindowManager* manager = hxGetWindowManager();
    return manager != nullptr ? manager->GetSpriteSource() : nullptr;
}
} // namespace

std::shared_ptr<hxISprite> hxGuiCreateImage(const std::string& path, int layer) {
    hxIGuiSpriteSource* source = GetSource();
    // An empty path is turned away before the source is asked, even when a source exists.
    if (path.empty() || source == nullptr)
        return nullptr;
    return source->CreateImageSprite(path, layer);
}

std::shared_ptr<hxISprite> hxGuiCreateBlank(int width, int height, int layer) {
    hxIGuiSpriteSource* source = GetSource();
    return source != nullptr ? source->CreateBlankSprite(width, height, layer) : nullptr;
}

std::shared_ptr<hxIMovie> hxGuiCreateMovie() {
    // Movies do not go through the sprite source, so this has no missing-service check.
    return NewMovie();
}

std::shared_ptr<hxITextSprite> hxGuiCreateText(const hxSGuiTextDescription& description) {
    hxIGuiSpriteSource* source = GetSource();
    return source != nullptr ? source->CreateTextSprite(description) : nullptr;
}

std::shared_ptr<hxIAnimatingSprite> hxGuiCreateAnimation(const std::string& path, int layer) {
    hxIGuiSpriteSource* source = GetSource();
    return source != nullptr ? source->CreateAnimatingSprite(path, layer) : nullptr;
}

std::shared_ptr<hxIParticleSprite> hxGuiCreateParticles(const std::string& scriptPath) {
    hxIGuiSpriteSource* source = GetSource();
    return source != nullptr ? source->CreateParticleSprite(scriptPath) : nullptr;
}

bool hxGuiHitTest(const std::shared_ptr<hxISprite>& sprite, const hxSPoint& point) {
    hxIGuiSpriteSource* source = GetSource();
    // Short-circuit order means an empty sprite never reaches the source's HitTest.
    return sprite && source != nullptr && source->HitTest(sprite, point);
}

std::string hxGuiLocalise(const std::string& key) {
    hxIStringTable* table = hxGetStringTable();
    // Falling back to the key means a text without a string table shows its raw key rather than
    // nothing.
    return table != nullptr ? table->GetString(key) : key;
}

bool hxGuiHasLocalText(const std::string& key) {
    hxIStringTable* table = hxGetStringTable();
    // The table's own missing-text marker is the only answer that counts as absent; any other
    // string, including an empty one, counts as present.
    return table != nullptr && table->GetString(key) != hxIStringTable::kMissingText;
}

// Matches are exact and case-sensitive, so "Left" or "center" both give 1.
int hxGuiJustificationFromText(const std::string& formatting) {
    if (formatting == "left")
        return 0;
    if (formatting == "right")
        return 2;
    return 1;
}

void hxGuiPlaySound(const std::string& path) {
    if (hxCAudioManagerRT* audio = hxGetAudioManager())
        audio->PlaySound(path, false, false, hxIAudioManager::kGroupEffects);
}

void hxGuiSetFadeVolume(bool keepMusic, float volume) {
    hxCAudioManagerRT* audio = hxGetAudioManager();
    if (audio == nullptr)
        return;
    // With keepMusic only the effects group follows the fade and music keeps its level; otherwise
    // the master volume fades everything.
    if (keepMusic)
        audio->SetGroupVolume(volume, hxIAudioManager::kGroupEffects);
    else
        audio->SetMasterVolume(volume);
}

float hxGuiGetEffectsVolume() {
    return hxCUserSettings::GetEffectsVolume();
}

bool hxGuiIsCasualMode() {
    hxCProfileManager* profiles = hxGetProfileManager();
    const hxCUserSettings* settings = profiles != nullptr ? profiles->GetUserSettings() : nullptr;
    // Every missing link counts as casual: no profile manager, no settings, or no player file.
    return settings == nullptr || settings->GetPlayerFile() == nullptr || settings->IsCasualMode();
}
