/*
 * Wraps an engine animated sprite that starts playing "main" from its file as soon as it is built,
 * and keeps its own copy of position and scale. RebuildTransform rewrites the engine transform
 * from that copy, so SetScale and ZoomFrom both go through it, while SetPosition sets the engine
 * position directly. Destruction takes the engine sprite out of its parent.
 */
#include "platform/hxCAnimatingSpriteRT.h"

#include "platform/hxCSceneRT.h"

const char* const hxCAnimatingSpriteRT::kMainAnimation = "main";

hxCAnimatingSpriteRT::hxCAnimatingSpriteRT(const std::string& path, int layer)
    : engineSprite(std::make_shared<RT50::TAnimatedSprite>(layer)) {
    engineSprite->SetAnimation(RT50::TAnimation::Load(path));
    engineSprite->Play(kMainAnimation);
}

hxCAnimatingSpriteRT::~hxCAnimatingSpriteRT() {
    RemoveFromScene();
}

std::shared_ptr<hxCAnimatingSpriteRT> NewAnimatingSprite(const std::string& path, int layer) {
    return std::make_shared<hxCAnimatingSpriteRT>(path, layer);
}

void hxCAnimatingSpriteRT::RebuildTransform() {
    engineSprite->ResetTransform();
    engineSprite->Translate(positionX, positionY);
    engineSprite->Scale(scale, scale);
}

void hxCAnimatingSpriteRT::SetScale(float newScale) {
    scale = newScale;
    RebuildTransform();
}

void hxCAnimatingSpriteRT::SetPosition(hxSPoint point) {
    positionX = static_cast<float>(point.x);
    positionY = static_cast<float>(point.y);
    positionZ = 1.0f;
    engineSprite->SetPosition(positionX, positionY);
}

hxSPoint hxCAnimatingSpriteRT::GetPosition() {
    return {static_cast<int>(positionX), static_cast<int>(positionY)};
}

void hxCAnimatingSpriteRT::SetColour(const std::shared_ptr<hxIColour>& colour) {
    if (colour)
        engineSprite->SetTint({colour->GetRed(), colour->GetGreen(), colour->GetBlue(), colour->GetAlpha()});
}

void hxCAnimatingSpriteRT::RemoveFromScene() {
    // A sprite with no parent is left as it is.
    if (RT50::TSprite* parent = engineSprite->GetParent())
        parent->RemoveChild(engineSprite.get());
}

void hxCAnimatingSpriteRT::AddToGuiScene() {
    if (hxCSceneRT* scene = hxGetGuiScene())
        scene->AddAnimatingSprite(this);
}

void hxCAnimatingSpriteRT::DrawNow() {
    // The default TTransform and depth -1 are passed, so the sprite draws without the scene's
    // placement.
    engineSprite->Draw(RT50::TTransform(), -1);
}

bool hxCAnimatingSpriteRT::HasMainAnimation() {
    return engineSprite->GetAnimation() && engineSprite->GetAnimation()->Find(kMainAnimation) != nullptr;
}

void hxCAnimatingSpriteRT::Restart() {
    engineSprite->SetFrame(0);
    engineSprite->Play(kMainAnimation);
}

void hxCAnimatingSpriteRT::ZoomFrom(float factor, int dx, int dy) {
    // The base is saved only once, so later calls scale from the same start instead of
    // compounding. Example: base (100, 50) at scale 1; ZoomFrom(2, 10, 0) gives (210, 100) at
    // scale 2, and a following ZoomFrom(1, 0, 0) gives back (100, 50) at scale 1.
    if (!zoomBaseSaved) {
        zoomBaseX = positionX;
        zoomBaseY = positionY;
        zoomBaseZ = positionZ;
        zoomBaseScale = scale;
        zoomBaseSaved = true;
    }
    positionX = zoomBaseX * factor + static_cast<float>(dx);
    positionY = zoomBaseY * factor + static_cast<float>(dy);
    scale = zoomBaseScale * factor;
    RebuildTransform();
}
