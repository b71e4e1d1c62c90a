#include "gui/hxGuiServices.h"

#include "app/hxCoreRegistry.h"
#include "gui/hxCWindowManager.h"
#include "platform/hxISprite.h"
#include "platform/hxIStringTable.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"

namespace {
hxIGuiSpriteSource* GetSource() {
    hxCWindowManager* manager = hxGetWindowManager();
    return manager != nullptr ? manager->GetSpriteSource() : nullptr;
}
} // namespace

std::shared_ptr<hxISprite> hxGuiCreateImage(const std::string& path, int layer) {
    hxIGuiSpriteSource* source = GetSource();
    if (path.empty() || source == nullptr)
        return nullptr;
    return source->CreateImageSprite(path, layer);
}

std::shared_ptr<hxITextSprite> hxGuiCreateText(const hxSGuiTextDescription& description) {
    hxIGuiSpriteSource* source = GetSource();
    return source != nullptr ? source->CreateTextSprite(description) : nullptr;
}

bool hxGuiHitTest(const std::shared_ptr<hxISprite>& sprite, const hxSPoint& point) {
    hxIGuiSpriteSource* source = GetSource();
    return sprite && source != nullptr && source->HitTest(sprite, point);
}

std::string hxGuiLocalise(const std::string& key) {
    hxIStringTable* table = hxGetStringTable();
    return table != nullptr ? table->GetString(key) : key;
}

int hxGuiJustificationFromText(const std::string& formatting) {
    if (formatting == "left")
        return 0;
    if (formatting == "right")
        return 2;
    return 1;
}

// WIRE(audio): the GUI's two sound call sites wait for the audio manager (hxCAudioManagerRT):
// PlaySound(path, false, false, 0) here; SetGroupVolume(volume, 0) with keepMusic, else
// SetMasterVolume(volume), below.
void hxGuiPlaySound(const std::string& path) {
    (void)path;
}

void hxGuiSetFadeVolume(bool keepMusic, float volume) {
    (void)keepMusic;
    (void)volume;
}

// PLAYER SETTINGS: wait for the profile manager's user settings (sound-effects volume, casual mode).
float hxGuiGetEffectsVolume() {
    return 0.75f;
}

bool hxGuiIsCasualMode() {
    return true;
}
