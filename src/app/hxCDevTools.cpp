/*
 * Draws the development overlays and answers their keys. OnKeyDown toggles the two views, or
 * reloads the level through the game; Draw is called each frame over the finished scene and paints
 * whichever views are on. The layer view walks the current level's shown entities from bottom to
 * top. For each it shades the hit mask, outlines the picture's box and labels it with its name and
 * factory kind, then reports the pointer's recorded position, the topmost box holding it and the
 * entity that would take a click. The printed report and the work-left overlay both come from
 * ListWorkLeft. Every lookup goes through the game and the core registry on each call, so with no
 * current level the views show only their status text.
 */
#include "app/hxCDevTools.h"

#include <algorithm>

#include "app/hxCAutoPlayContext.h"
#include "app/hxCGame.h"
#include "core/hxCoreRegistry.h"
#include "engine/TOverlay.h"
#include "entity/hxCHOGEntityFactory.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIMouseOverComponent.h"
#include "hog/hxCCollectableComponent.h"
#include "hog/hxCInventoryComponent.h"
#include "hog/hxCLockComponent.h"
#include "platform/hxCFileRT.h"
#include "platform/hxDiagnostics.h"
#include "platform/hxISprite.h"
#include "play/hxCCollecting.h"
#include "play/hxCEntityManager.h"
#include "play/hxCHOGGameLevel.h"

namespace {
// Overlay colours, 0xRRGGBBAA.
constexpr uint32_t kClickableOutline = 0xffd000ff; // a layer that takes clicks
constexpr uint32_t kSceneryOutline = 0x80c0ffc0;   // a plain picture
constexpr uint32_t kLabelColour = 0xffffffff;
constexpr uint32_t kMaskShade = 0xff30c080; // hit masks, shaded magenta
constexpr uint32_t kWorkLeftColour = 0xffb070ff;
constexpr int kLineHeight = 19; // pixels between overlay text lines
constexpr int kMargin = 8;

// One picture to overlay. The sprite is a raw pointer taken from the sprite component's shared
// pointer, so it is only good while the component keeps that sprite; the entries are built and
// used within one frame.
struct ShownEntity {
    const hxIEntity* entity;
    hxISprite* sprite;
    std::string imagePath;
};

// The entities whose pictures are on screen in the level's current view, bottom to top.
std::vector<ShownEntity> ShownEntities(const hxCEntityManager& entities) {
    std::vector<ShownEntity> shown;
    for (const hxCSceneGroup& group : entities.GetGroups()) {
        // Only the current group and group 0 pass: group 0 (the main picture, as ListWorkLeft
        // names it) is drawn together with whichever close-up is current.
        if (group.id != entities.GetCurrentGroupId() && group.id != 0)
            continue;
        for (const auto& entity : group.entities) {
            const auto* picture = entity->GetComponent<hxCSpriteComponent>();
            // An entity without a sprite component, without a sprite, or whose sprite is not in
            // the scene is left out, so the overlay matches what is drawn.
            if (picture == nullptr || picture->GetSprite() == nullptr || !picture->GetSprite()->IsInScene())
                continue;
            // Entries keep group order, then entity order; DrawLayerView relies on later entries
            // lying higher, so the last box holding the pointer wins.
            shown.push_back({entity.get(), picture->GetSprite().get(), picture->GetImagePath()});
        }
    }
    return shown;
}

// Null when there is no game, no current level or no entity manager; callers then list or draw
// nothing for entities.
hxCEntityManager* CurrentEntities() {
    hxCGame* game = hxGetGame();
    hxCHOGGameLevel* level = game != nullptr ? game->GetCurrentLevel() : nullptr;
    return level != nullptr ? level->GetEntityManager() : nullptr;
}

// What is left of an unfinished entity, in a few words.
std::string WhatIsLeft(const hxIEntity& entity) {
    // The checks run in this order, so an entity with both a lock and a collectable component
    // reads as a lock; an entity with none of the three is described as a puzzle piece.
    if (entity.GetComponent<hxCLockComponent>() != nullptr)
        return "a lock, not yet opened";
    if (entity.GetComponent<hxCCollectableComponent>() != nullptr)
        return "not yet found";
    if (entity.GetComponent<hxCInventoryComponent>() != nullptr)
        return "an inventory item, not yet picked up or used";
    return "a puzzle piece, not yet in place";
}
} // namespace

// Each of the three keys returns true, so it goes no further; any other key returns false and is
// left for the next listener.
bool hxCDevTools::OnKeyDown(int key) {
    switch (key) {
    // With no game nothing happens; a false from ReloadLevel means no level was current, and only
    // that case is reported.
    case kReloadKey:
        if (hxGetGame() != nullptr && !hxGetGame()->ReloadLevel())
            hxReport("Development: no scene is being played; nothing to reload\n");
        return true;
    case kLayerViewKey:
        layerView = !layerView;
        return true;
    case kWorkLeftKey:
        workLeftView = !workLeftView;
        // The list is printed once, when the view is switched on; the overlay lists it afresh
        // every frame in DrawWorkLeft.
        if (workLeftView) {
            const std::vector<std::string> lines = ListWorkLeft();
            hxReport("Development: %zu things left in this round\n", lines.size());
            for (const std::string& line : lines)
                hxReport("Development: %s\n", line.c_str());
        }
        return true;
    default:
        return false;
    }
}

std::string hxCDevTools::KindOf(const std::string& entityName) {
    const hxCHOGEntityFactory* factory = hxGetEntityFactory();
    // Without an entity factory, every name reads as the plain-picture kind.
    return factory != nullptr ? factory->FindKind(entityName) : hxCHOGEntityFactory::kPlainPictureKind;
}

std::vector<std::string> hxCDevTools::ListWorkLeft() {
    std::vector<std::string> lines;
    const hxCEntityManager* entities = CurrentEntities();
    if (entities == nullptr)
        return lines;
    const int act = static_cast<int>(entities->GetActNumber());
    for (const hxCSceneGroup& group : entities->GetGroups()) {
        // listFlag tells whether any entity in this group is a list item for the act. It is worked
        // out over the whole group first because IsUnfinished takes it for every entity, so one
        // entity's verdict can depend on entities after it.
        bool listFlag = false;
        for (const auto& entity : group.entities)
            listFlag = listFlag || hxCCollecting::IsListItemForAct(*entity, act);
        for (const auto& entity : group.entities)
            if (hxCCollecting::IsUnfinished(*entity, act, listFlag))
                lines.push_back(
                    (group.id == 0 ? std::string("main picture") : "close-up " + std::to_string(group.id)) +
                    ": " + hxCAutoPlayContext::NameOf(*entity) + ": " + WhatIsLeft(*entity));
    }
    return lines;
}

void hxCDevTools::Draw() {
    if (layerView)
        DrawLayerView();
    if (workLeftView)
        DrawWorkLeft();
}

void hxCDevTools::DrawLayerView() {
    const hxCEntityManager* entities = CurrentEntities();
    const hxCCursorManager* cursors = hxGetGame() != nullptr ? hxGetGame()->GetCursorManager() : nullptr;
    // Without a cursor manager the pointer is taken as a default-constructed point, so the status
    // line is still drawn.
    const hxSPoint pointer = cursors != nullptr ? cursors->GetRecordedPosition() : hxSPoint{};
    std::string under = "-";
    std::string clicks = "-";
    if (entities != nullptr) {
        for (const ShownEntity& shown : ShownEntities(*entities)) {
            const std::string name = hxCAutoPlayContext::NameOf(*shown.entity);
            // A picture counts as clickable when its entity has at least one mouse-over component;
            // this picks the outline colour and whether it may be shaded with its own image.
            const bool clickable = !shown.entity->GetComponentsOf<hxIMouseOverComponent>().empty();
            const hxSPoint centre = shown.sprite->GetPosition();
            const int width = shown.sprite->GetWidth();
            const int height = shown.sprite->GetHeight();
            // An empty image path gives no mask path. A mask file that exists is shaded; failing
            // that, only a clickable picture is shaded, using its own image.
            const std::string mask = shown.imagePath.empty() ? std::string() : HitMaskPath(shown.imagePath);
            if (!mask.empty() && FileExists(mask, false))
                RT50::OverlayImage(mask, centre.x, centre.y, kMaskShade);
            else if (clickable && !shown.imagePath.empty())
                RT50::OverlayImage(shown.imagePath, centre.x, centre.y, kMaskShade);
            // Sprite positions are centres, so the box starts half the width and half the height
            // before them; a sprite 100 wide at x 200 spans 150 up to 250.
            RT50::OverlayRect(centre.x - width / 2, centre.y - height / 2, width, height,
                              clickable ? kClickableOutline : kSceneryOutline, false);
            RT50::OverlayText(name + " [" + KindOf(name) + "]", centre.x - width / 2, centre.y - height / 2,
                              kLabelColour, kLabelFont);
            if (pointer.x >= centre.x - width / 2 && pointer.x < centre.x + width / 2 &&
                pointer.y >= centre.y - height / 2 && pointer.y < centre.y + height / 2)
                under = name; // the topmost picture whose box holds the pointer
        }
        // The box test ignores the picture's transparency, while the entity manager tests with the
        // pointer alpha threshold, so "picture" and "takes the click" can name different entities.
        if (const hxIEntity* hit =
                entities->GetEntityUnderPoint(pointer, hxCEntityManager::kPointerAlphaThreshold, nullptr))
            clicks = hxCAutoPlayContext::NameOf(*hit);
    }
    RT50::OverlayText("pointer " + std::to_string(pointer.x) + "," + std::to_string(pointer.y) +
                          "  picture " + under + "  takes the click " + clicks,
                      kMargin, kMargin, kLabelColour, kLabelFont);
}

void hxCDevTools::DrawWorkLeft() {
    const std::vector<std::string> lines = ListWorkLeft();
    // The work list starts two line heights below the margin, clear of the status line that the
    // layer view draws at the margin.
    int top = kMargin + 2 * kLineHeight;
    RT50::OverlayText(lines.empty() ? std::string("nothing left in this round") : "left in this round:",
                      kMargin, top, kWorkLeftColour, kLabelFont);
    for (const std::string& line : lines) {
        // The top moves down before each line, so the first entry sits one line under the heading.
        top += kLineHeight;
        RT50::OverlayText(line, kMargin, top, kWorkLeftColour, kLabelFont);
    }
}
