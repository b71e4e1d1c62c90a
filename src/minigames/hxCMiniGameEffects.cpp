/*
 * Keeps the sparkle and marker makers in function-local statics, which are built on their first
 * use. MakeSparkle and MakeMarker call whichever maker is installed, and MakeMarker falls back to
 * a still picture on the marker layer.
 */
#include "minigames/hxCMiniGameEffects.h"

#include "gui/hxGuiServices.h"
#include "platform/hxISprite.h"

namespace {
// The marker of an animation file no maker could animate: the still picture beside it.
class StillMarker : public hxCMiniGameEffects::Marker {
  public:
    explicit StillMarker(std::shared_ptr<hxISprite> sprite) : sprite(std::move(sprite)) {}
    // A still picture has nothing to play, so a restart does nothing.
    void Restart() override {}
    hxISpriteBase& GetSprite() override { return *sprite; }

  private:
    std::shared_ptr<hxISprite> sprite;
};

hxCMiniGameEffects::SparkleMaker& SparkleMakerSlot() {
    static hxCMiniGameEffects::SparkleMaker maker;
    return maker;
}

hxCMiniGameEffects::MarkerMaker& MarkerMakerSlot() {
    static hxCMiniGameEffects::MarkerMaker maker;
    return maker;
}

std::string StillPicturePath(const std::string& animationFile) {
    // Cuts at the last '.' of the path: "fx/circle.xml" gives "fx/circle.png", and a path with no
    // '.' just gets ".png" appended.
    const size_t dot = animationFile.rfind('.');
    return (dot == std::string::npos ? animationFile : animationFile.substr(0, dot)) + ".png";
}
} // namespace

std::shared_ptr<hxCMiniGameEffects::Sparkle> hxCMiniGameEffects::MakeSparkle(const std::string& effectFile) {
    return SparkleMakerSlot() ? SparkleMakerSlot()(effectFile) : nullptr;
}

std::shared_ptr<hxCMiniGameEffects::Marker> hxCMiniGameEffects::MakeMarker(const std::string& animationFile) {
    // A maker that returns none also falls back to the still picture.
    if (MarkerMakerSlot())
        if (std::shared_ptr<Marker> marker = MarkerMakerSlot()(animationFile))
            return marker;
    std::shared_ptr<hxISprite> still = hxGuiCreateImage(StillPicturePath(animationFile), kMarkerLayer);
    if (still == nullptr)
        return nullptr;
    return std::make_shared<StillMarker>(std::move(still));
}

void hxCMiniGameEffects::SetSparkleMaker(SparkleMaker maker) {
    SparkleMakerSlot() = std::move(maker);
}

void hxCMiniGameEffects::SetMarkerMaker(MarkerMaker maker) {
    MarkerMakerSlot() = std::move(maker);
}
