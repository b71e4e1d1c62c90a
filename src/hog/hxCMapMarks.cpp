/*
 * Builds the map's place marks from the work-left flags stored in the player's data file.
 * RecordWorkLeft writes a scene's flag under WorkLeftKey as the level is left. MarkPlace reads the
 * flag back for each place and adds sprites through AddMark. A flag of "1" adds a badge, any other
 * non-empty value adds a tick, and the place the player came from also gets a ring. The sprites
 * live in the GUI scene until the object is destroyed.
 */
#include "hog/hxCMapMarks.h"

#include <algorithm>

#include "entity/hxCSceneFiles.h"
#include "platform/hxCSpriteRT.h"
#include "platform/hxDiagnostics.h"
#include "platform/hxISprite.h"
#include "profile/hxCDataFile.h"

namespace {
constexpr const char* kWorkLeftPrefix = "workLeft:";
// The badge sits this far inside the area's top right corner (screen pixels).
constexpr int kBadgeInset = 8;
} // namespace

hxCMapMarks::~hxCMapMarks() {
    // Only marks still in the scene are taken out, so a mark already removed elsewhere is not
    // removed twice.
    for (const auto& mark : marks)
        if (mark->IsInScene())
            mark->RemoveFromScene();
}

std::string hxCMapMarks::WorkLeftKey(const std::string& scenePath) {
    return kWorkLeftPrefix + SceneOfLocation(scenePath);
}

void hxCMapMarks::RecordWorkLeft(hxCDataFile& playerFile, const std::string& scenePath, bool workLeft) {
    playerFile.SetValue(WorkLeftKey(scenePath), workLeft ? "1" : "0");
}

std::string hxCMapMarks::SceneOfLocation(const std::string& location) {
    // When the act suffix is absent, find returns npos and the whole location is kept.
    return location.substr(0, location.find(hxCSceneFiles::kActSuffix));
}

void hxCMapMarks::MarkPlace(hxISprite& area, const std::string& targetScene, const hxCDataFile& playerFile,
                            bool here) {
    const std::string scene = SceneOfLocation(targetScene);
    // A place with no scene gets no marks and no report.
    if (scene.empty())
        return;
    if (here) {
        // The ring spans the place's picture, whatever its size.
        const int span = std::max(area.GetWidth(), area.GetHeight());
        // The ring's scale grows with the area's larger side: a 300-pixel side gives 300 * 1.15 /
        // 150 = 2.3.
        AddMark(kHereImage, area, 0, 0, static_cast<float>(span) * 1.15f / 150.0f);
    }
    const std::string work = playerFile.GetValue(WorkLeftKey(scene));
    const hxSPoint centre = area.GetPosition();
    // An area 200 x 100 centred at (500, 300) puts the badge at (592, 258), passed on as the
    // offset (92, -42).
    const hxSPoint badge{centre.x + area.GetWidth() / 2 - kBadgeInset,
                         centre.y - area.GetHeight() / 2 + kBadgeInset};
    // An empty value means nothing was recorded, so the place gets no badge.
    if (!work.empty())
        AddMark(work == "1" ? kWorkLeftImage : kNothingLeftImage, area, badge.x - centre.x,
                badge.y - centre.y, 1.0f);
    hxReport("Map: %s: %s (badge at %d,%d)%s\n", scene.c_str(),
             work.empty()  ? "not known"
             : work == "1" ? "work left"
                           : "nothing left",
             badge.x, badge.y, here ? ", the player came from there" : "");
}

void hxCMapMarks::AddMark(const std::string& image, hxISprite& area, int dx, int dy, float scale) {
    std::shared_ptr<hxISprite> mark = NewSprite();
    // A layer above the place's: the map's pictures are shown after the marks are made.
    mark->Create(image, area.GetLayer() + 1, 0);
    const hxSPoint centre = area.GetPosition();
    mark->SetPosition({centre.x + dx, centre.y + dy});
    // A scale of 1 is left as the sprite's default.
    if (scale != 1.0f)
        mark->SetScale(scale);
    mark->AddToGuiScene();
    marks.push_back(std::move(mark));
    // Kept in step with marks, one entry per mark, for GetMarkImages.
    images.push_back(image);
}
