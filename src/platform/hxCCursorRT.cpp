/*
 * Loads a software sprite and a hardware picture with its hot spot for each cursor kind into two
 * vectors indexed by kind. It then shows the current kind either as a sprite that it positions,
 * updates and draws itself, or as the system pointer's picture. Kind, position and mode are kept
 * across calls, so switching mode re-applies them at once. LoadCursors must run before any picture
 * exists, and NewCursor runs it.
 */
#include "platform/hxCCursorRT.h"

#include "core/hxCoreRegistry.h"
#include "engine/TCursor.h"
#include "platform/hxCTextureManager.h"
#include "platform/hxCTextureRT.h"
#include "platform/hxSettingsText.h"

namespace {
// One maker serves every cursor, and a new maker affects only loads that come after it.
hxCCursorRT::SoftwareSpriteMaker& SpriteMaker() {
    static hxCCursorRT::SoftwareSpriteMaker maker;
    return maker;
}

// Names in kind order; "skill" is left out on a platform without pointer hover.
const char* const kKindNames[] = {"default",   "investigate", "collect",   "info", "hold",      "crazy",
                                  "skill",     "north",       "northEast", "east", "southEast", "south",
                                  "southWest", "west",        "northWest", "into"};
} // namespace

std::shared_ptr<hxCCursorRT> NewCursor() {
    auto cursor = std::make_shared<hxCCursorRT>();
    cursor->LoadCursors();
    return cursor;
}

hxCCursorRT::~hxCCursorRT() {
    softwareCursors.clear();
    hardwareCursors.clear();
}

void hxCCursorRT::SetSoftwareSpriteMaker(SoftwareSpriteMaker maker) {
    SpriteMaker() = std::move(maker);
}

// Without skill 15 names remain and each later name moves one place earlier, e.g. "north" goes
// from index 7 to 6.
std::vector<std::string> hxCCursorRT::KindNames(bool withSkill) {
    std::vector<std::string> names;
    for (const char* name : kKindNames)
        if (withSkill || std::string(name) != "skill")
            names.push_back(name);
    return names;
}

// E.g. "cursor/hardware/northEast.png" gives "northEast", and "a/b.c.d" gives "b".
std::string hxCCursorRT::RegistrationName(const std::string& path) {
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

void hxCCursorRT::LoadCursors() {
    const std::vector<std::string> names = KindNames(hxGetPlatform()->HasPointerHover());
    softwareCursors.clear();
    // There is one entry per name even with no maker or a failed one, so the index always equals
    // the kind.
    for (const std::string& name : names)
        softwareCursors.push_back(
            SpriteMaker() ? SpriteMaker()(kSoftwareFolder + name + kSoftwareExtension, 0) : nullptr);
    hxCAttributeSet registration;
    LoadSettingsFile(registration, kRegistrationFile);
    hardwareCursors.clear();
    hxCTextureManager* textures = hxGetTextureManager();
    for (const std::string& name : names) {
        const std::string path = kHardwareFolder + name + kHardwareExtension;
        // The record is kept with an empty image when there is no texture, to keep the same
        // alignment by kind.
        SHardwareCursor record;
        if (textures != nullptr) {
            textures->PreloadTexture(path);
            if (std::shared_ptr<hxCTextureRT> texture = textures->GetTexture(path))
                record.image = texture->GetEngineImage();
        }
        const std::string key = RegistrationName(path);
        record.hotSpotX = registration.GetInt(key + "RegX", 0);
        record.hotSpotY = registration.GetInt(key + "RegY", 0);
        hardwareCursors.push_back(record);
    }
    if (!softwareMode)
        ShowHardware(currentKind);
}

void hxCCursorRT::ShowHardware(unsigned kind) {
    // The kind is recorded even when it has no picture.
    shownHardwareKind = kind;
    if (kind < hardwareCursors.size())
        RT50::SetHardwareCursor(hardwareCursors[kind].image, hardwareCursors[kind].hotSpotX,
                                hardwareCursors[kind].hotSpotY);
}

void hxCCursorRT::SetKind(unsigned kind, unsigned variant) {
    // E.g. kind 7 with variant 2 is kind 9. An unchanged sum returns at once, so repeated calls
    // neither restart the spin nor show the picture again.
    const unsigned wanted = kind + variant;
    if (wanted == currentKind)
        return;
    currentKind = wanted;
    if (softwareMode) {
        if (wanted < softwareCursors.size() && softwareCursors[wanted])
            softwareCursors[wanted]->SetPosition(position);
    } else {
        ShowHardware(wanted);
        penaltyAnimationMs = 0;
    }
}

void hxCCursorRT::SetPosition(hxSPoint point) {
    position = point;
    if (!softwareMode)
        return;
    if (currentKind < softwareCursors.size() && softwareCursors[currentKind])
        softwareCursors[currentKind]->SetPosition(point);
    // Moving the software cursor hides the system pointer that ShowSystemPointer brought up.
    if (systemPointerShown) {
        RT50::ShowSystemPointer(false);
        systemPointerShown = false;
    }
}

void hxCCursorRT::ShowSystemPointer() {
    if (!softwareMode)
        return;
    RT50::ShowSystemPointer(true);
    systemPointerShown = true;
}

void hxCCursorRT::Update(int elapsedMs) {
    if (softwareMode) {
        if (currentKind < softwareCursors.size() && softwareCursors[currentKind])
            softwareCursors[currentKind]->Update(elapsedMs);
        return;
    }
    // Only kCursorCrazy spins. E.g. 120 ms plus 20 elapsed moves the frame from 1 to 2 and shows
    // kCursorNorth + 2. From 512 ms the time wraps to 0 and frame 0 shows. In the first 64 ms
    // frame 0 equals the previous frame, so the picture set by SetKind stays.
    if (currentKind != kCursorCrazy)
        return;
    const int previousFrame = penaltyAnimationMs / kSpinFrameMs;
    const int time = penaltyAnimationMs + elapsedMs;
    int frame = 0;
    if (time < kSpinFrameMs * kSpinFrames) {
        penaltyAnimationMs = time;
        frame = time / kSpinFrameMs;
    } else {
        penaltyAnimationMs = 0;
    }
    if (frame != previousFrame)
        ShowHardware(kCursorNorth + static_cast<unsigned>(frame));
}

void hxCCursorRT::Draw() {
    if (!softwareMode || systemPointerShown)
        return;
    if (currentKind < softwareCursors.size() && softwareCursors[currentKind])
        softwareCursors[currentKind]->DrawNow();
}

void hxCCursorRT::SetSoftwareMode(bool on) {
    // Software mode hides the system pointer, and hardware mode shows it with the current picture.
    // SetPosition then places the sprite in software mode.
    if (on != softwareMode) {
        RT50::ShowSystemPointer(!on);
        systemPointerShown = !on;
        softwareMode = on;
        if (!on)
            ShowHardware(currentKind);
    }
    SetPosition(position);
}
