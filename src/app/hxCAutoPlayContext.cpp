/*
 * Drives the game with synthetic input and answers what the auto-player can act on. Click, MoveTo
 * and Type append frames of events to a queue. Advance, called once per game step with the elapsed
 * time, sends one frame through the sink, and once the queue empties it starts a rest of
 * restAfterMs. IsBusy stays true until both the queue and the rest are done. The query methods
 * read the window manager, the current level and its entities to report what is in front and where
 * a click would land. SearchPicture and FindFreePoint look for such points only within the part of
 * the logical screen the window shows.
 */
#include "app/hxCAutoPlayContext.h"

#include <algorithm>
#include <cstdio>

#include "app/hxCGame.h"
#include "core/hxCoreRegistry.h"
#include "engine/TEngine.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSpriteComponent.h"
#include "gui/hxCButton.h"
#include "gui/hxCDelayedTextButton.h"
#include "gui/hxCHOGScreenFade.h"
#include "gui/hxCWindowManager.h"
#include "hog/hxCGUI.h"
#include "platform/hxCMovieRegistry.h"
#include "platform/hxISprite.h"
#include "play/hxCEntityManager.h"
#include "play/hxCHOGGameLevel.h"

namespace {
constexpr int kLogicalWidth = 1366;
constexpr int kLogicalHeight = 768;
constexpr int kFourByThreeWidth = 1024;
// Sampling every fourth pixel keeps a full-picture search to about one point in sixteen.
constexpr int kSearchStep = 4;   // pixels between the points tried on a picture
constexpr int kSearchMargin = 8; // the picture's box is searched this much beyond its size

// The engine's queue, with screen points turned into window points.
void QueueForEngine(const hxCAutoPlayContext::Event& event) {
    // WindowToScreen maps the window origin into screen coordinates, and subtracting it turns
    // logical points into window points. Without a platform the offset stays 0.
    hxSPoint offset{0, 0};
    if (hxIPlatform* platform = hxGetPlatform())
        platform->WindowToScreen(offset);
    RT50::TEvent queued;
    queued.kind = event.kind;
    queued.value = event.value;
    queued.x = event.point.x - offset.x;
    queued.y = event.point.y - offset.y;
    RT50::QueueInputEvent(queued);
}

// The window subtree holds a modal window other than the level (or the window itself is one).
bool HasModalAbove(const hxCWindow& window, const hxCWindow* level) {
    // The level itself and windows already asked to close are skipped, and the level's own subtree
    // is not searched. A modal window nested at any depth elsewhere still counts.
    for (const auto& child : window.GetChildren()) {
        if (child.get() == level || child->IsCloseRequested())
            continue;
        if (child->IsModal() || HasModalAbove(*child, level))
            return true;
    }
    return false;
}
} // namespace

// An empty sink falls back to the engine's input queue.
hxCAutoPlayContext::hxCAutoPlayContext(EventSink sink)
    : sink(sink ? std::move(sink) : EventSink(QueueForEngine)) {}

// Only one frame is sent per call, so a click's press and release reach the game on different
// steps. The rest is measured from the game time at which the last frame went out.
void hxCAutoPlayContext::Advance(uint32_t elapsedMs) {
    gameTimeMs += elapsedMs;
    if (frames.empty())
        return;
    for (const Event& event : frames.front())
        Send(event);
    frames.pop_front();
    if (frames.empty())
        restUntilMs = gameTimeMs + restAfterMs;
}

bool hxCAutoPlayContext::IsBusy() const {
    return !frames.empty() || gameTimeMs < restUntilMs;
}

// With nothing queued the rest is extended from now. Otherwise it is deferred until the queue
// drains, and the longer of the two requests wins.
void hxCAutoPlayContext::Rest(uint32_t ms) {
    if (frames.empty())
        restUntilMs = std::max(restUntilMs, gameTimeMs + ms);
    else
        restAfterMs = std::max(restAfterMs, ms);
}

void hxCAutoPlayContext::Send(const Event& event) {
    sink(event);
}

void hxCAutoPlayContext::Click(const std::string& screen, const std::string& what, hxSPoint at) {
    Say(screen + ": click " + what + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
    // The move and the press share the first frame, so the press lands where the pointer already
    // is. The release follows one step later.
    frames.push_back({{RT50::kEventPointerMove, 0, at}, {RT50::kEventLeftDown, 0, at}});
    frames.push_back({{RT50::kEventLeftUp, 0, at}});
    restAfterMs = kSettleMs;
}

void hxCAutoPlayContext::MoveTo(hxSPoint at) {
    frames.push_back({{RT50::kEventPointerMove, 0, at}});
    restAfterMs = kSettleMs;
}

void hxCAutoPlayContext::Type(const std::string& screen, const std::string& text) {
    Say(screen + ": type \"" + text + "\"");
    // Each character gets its own frame. The byte is cast to unsigned so that characters above 127
    // are not passed as negative values.
    for (char character : text)
        frames.push_back({{RT50::kEventCharacter, static_cast<unsigned char>(character), {0, 0}}});
    restAfterMs = kSettleMs;
}

void hxCAutoPlayContext::Say(const std::string& line) {
    RT50::ReportLine("autoplay: " + line);
}

hxCWindowManager* hxCAutoPlayContext::GetWindows() const {
    return hxGetWindowManager();
}

hxCWindow* hxCAutoPlayContext::FindWindow(const std::string& name) const {
    hxCWindowManager* windows = GetWindows();
    if (windows == nullptr)
        return nullptr;
    hxCWindow* window = windows->FindWindowNamed(name);
    // A window that is closing, or still pending in the manager, is treated as absent.
    if (window == nullptr || window->IsCloseRequested() || windows->IsPending(window))
        return nullptr;
    return window;
}

hxCButton* hxCAutoPlayContext::FindReadyButton(hxCWindow* window, const std::string& buttonName) const {
    if (window == nullptr)
        return nullptr;
    auto* button = dynamic_cast<hxCButton*>(window->FindByName(buttonName));
    // A button counts as ready only if it is enabled and not animating, and, for a delayed-text
    // button, not still filling.
    if (button == nullptr || !button->IsEnabled() || button->IsAnimating())
        return nullptr;
    if (auto* delayed = dynamic_cast<hxCDelayedTextButton*>(button);
        delayed != nullptr && delayed->IsFilling())
        return nullptr;
    return button;
}

bool hxCAutoPlayContext::IsScreenChanging() const {
    hxCWindowManager* windows = GetWindows();
    // Having no window manager counts as changing, so callers wait instead of acting.
    if (windows == nullptr)
        return true;
    if (windows->HasPendingWindows() || windows->IsInputBlocked())
        return true;
    hxCHOGScreenFade* fade = windows->GetScreenFade();
    return fade != nullptr && fade->IsActive();
}

hxCHOGGameLevel* hxCAutoPlayContext::GetLevel() const {
    hxCGame* game = hxGetGame();
    return game != nullptr ? game->GetCurrentLevel() : nullptr;
}

hxCEntityManager* hxCAutoPlayContext::GetEntities() const {
    hxCHOGGameLevel* level = GetLevel();
    return level != nullptr ? level->GetEntityManager() : nullptr;
}

bool hxCAutoPlayContext::IsLevelInFront() const {
    hxCHOGGameLevel* level = GetLevel();
    hxCEntityManager* entities = GetEntities();
    hxCWindowManager* windows = GetWindows();
    // The level counts as in front only when it is running, not leaving, not ending a round or
    // awaiting a completion check, and has a current group. Each of these cases returns false.
    if (level == nullptr || entities == nullptr || windows == nullptr || level->IsPaused() ||
        level->IsCloseRequested() || entities->IsLeaving() || entities->GetRoundEndState() != 0 ||
        entities->IsCompletionCheckPending() || entities->GetCurrentGroup() == nullptr)
        return false;
    // A cut scene holds the level until the level's own update sees it gone.
    if (hxCMovieRegistry* movies = hxGetMovieRegistry();
        movies != nullptr && movies->GetExclusive() != nullptr)
        return false;
    // A level behind the covering fade is out of sight.
    if (hxCHOGScreenFade* fade = windows->GetScreenFade(); fade != nullptr && fade->GetLevel() != 0)
        return false;
    return !HasModalAbove(*windows->GetRootWindow(), level);
}

std::optional<hxSPoint> hxCAutoPlayContext::SearchPicture(const hxIEntity& entity,
                                                          const std::function<bool(const hxSPoint&)>& hits) {
    auto* picture = entity.GetComponent<hxCSpriteComponent>();
    if (picture == nullptr || !picture->GetSprite())
        return std::nullopt;
    const std::shared_ptr<hxISprite>& sprite = picture->GetSprite();
    // Only the part of the logical screen the window shows can be clicked (the centre 1024 columns in 4:3).
    hxSPoint shownFrom{0, 0};
    int shownWidth = kLogicalWidth;
    if (hxIPlatform* platform = hxGetPlatform()) {
        platform->WindowToScreen(shownFrom);
        if (!platform->IsWideScreen())
            shownWidth = kFourByThreeWidth;
    }
    const hxSPoint centre = sprite->GetPosition();
    const int halfWidth = sprite->GetWidth() / 2 + kSearchMargin;
    const int halfHeight = sprite->GetHeight() / 2 + kSearchMargin;
    // Rings of growing distance from the centre: the first hit is the most central clickable pixel.
    const int rings = std::max(halfWidth, halfHeight) / kSearchStep + 1;
    for (int ring = 0; ring <= rings; ++ring) {
        const int reach = ring * kSearchStep;
        for (int dy = -reach; dy <= reach; dy += kSearchStep) {
            for (int dx = -reach; dx <= reach; dx += kSearchStep) {
                // Only points on the ring's square border are tried, so no point is tested twice,
                // and they must lie inside the margin-grown box.
                if (std::max(std::abs(dx), std::abs(dy)) != reach || std::abs(dx) > halfWidth ||
                    std::abs(dy) > halfHeight)
                    continue;
                const hxSPoint point{centre.x + dx, centre.y + dy};
                if (point.x < shownFrom.x || point.y < 0 || point.x >= shownFrom.x + shownWidth ||
                    point.y >= kLogicalHeight)
                    continue;
                if (hits(point))
                    return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<hxSPoint> hxCAutoPlayContext::FindPointOn(const hxIEntity& entity,
                                                        const hxIEntity* excluded) const {
    hxCEntityManager* entities = GetEntities();
    if (entities == nullptr)
        return std::nullopt;
    hxCGUI* gui = entities->GetGUI();
    return SearchPicture(entity, [&](const hxSPoint& point) {
        if (gui != nullptr && gui->IsPointOverPanel(point))
            return false;
        return entities->GetEntityUnderPoint(point, hxCEntityManager::kPointerAlphaThreshold, excluded) ==
               &entity;
    });
}

std::optional<hxSPoint> hxCAutoPlayContext::FindFreePoint(const hxIEntity* excluded) const {
    hxCEntityManager* entities = GetEntities();
    if (entities == nullptr)
        return std::nullopt;
    hxCGUI* gui = entities->GetGUI();
    hxSPoint shownFrom{0, 0};
    int shownWidth = kLogicalWidth;
    if (hxIPlatform* platform = hxGetPlatform()) {
        platform->WindowToScreen(shownFrom);
        if (!platform->IsWideScreen())
            shownWidth = kFourByThreeWidth;
    }
    // The grid scans row by row from the top left, starting 24 pixels in, so screen edges are
    // never chosen. The first point over no panel and no entity is returned.
    constexpr int kFreeStep = 24;
    for (int y = kFreeStep; y < kLogicalHeight; y += kFreeStep)
        for (int x = shownFrom.x + kFreeStep; x < shownFrom.x + shownWidth; x += kFreeStep) {
            const hxSPoint point{x, y};
            if ((gui == nullptr || !gui->IsPointOverPanel(point)) &&
                entities->GetEntityUnderPoint(point, hxCEntityManager::kPointerAlphaThreshold, excluded) ==
                    nullptr)
                return point;
        }
    return std::nullopt;
}

std::string hxCAutoPlayContext::NameOf(const hxIEntity& entity) {
    auto* attributes = entity.GetComponent<hxCAttributeComponent>();
    // Returns "?" when the entity has no attributes or no name string.
    return attributes != nullptr && attributes->HasString("name") ? attributes->GetString("name") : "?";
}

std::vector<hxIEntity*> hxCAutoPlayContext::CurrentGroupEntities() const {
    // The pointers are not owned and point into the current group's entity list.
    std::vector<hxIEntity*> found;
    hxCEntityManager* entities = GetEntities();
    if (entities == nullptr || entities->GetCurrentGroup() == nullptr)
        return found;
    for (const auto& entity : entities->GetCurrentGroup()->entities)
        found.push_back(entity.get());
    return found;
}
