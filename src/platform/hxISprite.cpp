/*
 * Hit-mask companions. HitMaskPath derives the "_hit" image path, and LoadHitMaskOnLayer builds a
 * companion sprite from that path only when the file exists. HitTestWithMask then walks the chain
 * of companions and tests the last one in place of the drawn image. LoadHitMask must run before
 * HitTestWithMask, or the sprite is tested against its own image.
 */
#include "platform/hxISprite.h"

#include "platform/hxCFileRT.h"
#include "platform/hxCSpriteRT.h"

namespace {
constexpr const char* kHitMaskSuffix = "_hit";
}

std::string HitMaskPath(const std::string& path) {
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    // No dot at all, or a dot only inside a folder name, means no extension, so the suffix goes at
    // the end: "a.b/c" gives "a.b/c_hit".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + kHitMaskSuffix;
    return path.substr(0, dot) + kHitMaskSuffix + path.substr(dot);
}

void hxISprite::LoadHitMask(const std::string& path) {
    LoadHitMaskOnLayer(path, GetLayer());
}

void hxISprite::LoadHitMaskOnLayer(const std::string& path, int layer) {
    // The old companion is dropped first, so a path with no "_hit" file leaves the sprite with no
    // companion.
    hitMask.reset();
    std::string maskPath = HitMaskPath(path);
    if (!FileExists(maskPath, false))
        return;
    auto companion = std::make_shared<hxCSpriteRT>();
    companion->Create(maskPath, layer, 0); // loads the companion's own companion first
    hitMask = companion;
}

bool HitTestWithMask(hxISprite& sprite, hxSPoint point, int threshold) {
    hxISprite* tested = &sprite;
    while (tested->GetHitMask()) {
        hxISprite* mask = tested->GetHitMask().get();
        // Every companion in the chain takes the tested sprite's own position, so each mask lines
        // up with the drawn image.
        mask->SetPosition(sprite.GetPosition());
        tested = mask;
    }
    return tested->HitTest(point, threshold);
}
