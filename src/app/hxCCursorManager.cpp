/*
 * Drives the play cursor: it picks a cursor kind for the hovered entity from a table of component
 * types, shows a name roll-over above items, and runs a missed-click penalty. RegisterMissedClick
 * counts misses and DecayClicks drains them. UpdateScreenCrack switches to the crazy cursor and
 * crack overlay once the count passes the threshold, and back again when it falls. While crazy,
 * ShakeCursor and OnPointerMoved place the cursor at recordedPosition plus an offset.
 * ResetClickTracking sets the window, threshold and cap that the other click methods read, and
 * currentEntity lets hover calls skip work while the same entity stays under the pointer.
 */
#include "app/hxCCursorManager.h"

#include <cmath>

#include "app/hxCGame.h"
#include "core/hxCoreRegistry.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "entity/hxTypeHash.h"
#include "frontend/hxCFrontEnd.h"
#include "frontend/hxCHOGScreenCrack.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCWindow.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "hog/hxCCollectableComponent.h"
#include "hog/hxCCollectionListComponent.h"
#include "hog/hxCFindList.h"
#include "hog/hxCGUI.h"
#include "hog/hxCNavigationComponent.h"
#include "platform/hxCCursorRT.h"
#include "play/hxCHOGGameLevel.h"

namespace {
// Optional override for a navigation item's direction variant, kept in a function-local static.
// When it is empty, ChooseKind asks the navigation component itself.
std::function<unsigned(const hxIEntity&)>& NavigationDirectionReader() {
    static std::function<unsigned(const hxIEntity&)> reader;
    return reader;
}

const uint32_t kNavigationType = HashTypeName("hxCNavigationComponent");
const uint32_t kRouletteType = HashTypeName("hxCRouletteComponent");
} // namespace

// Built once, on the first call, so the pointer-hover query is made only then. The order matters:
// ChooseKind takes the first row whose component the entity has.
const std::vector<hxCCursorManager::SKindRow>& hxCCursorManager::KindTable() {
    // Component types by name: the table is read before every component class exists, and the type ids are
    // the names' hashes.
    static const std::vector<SKindRow> table = [] {
        std::vector<SKindRow> rows = {
            {kNavigationType, kCursorNorth},
            {HashTypeName("hxCSubSceneComponent"), kCursorInvestigate},
            {HashTypeName("hxCLockComponent"), kCursorInfo},
            {HashTypeName("hxCHintComponent"), kCursorInfo},
            {HashTypeName("hxCHotComponent"), kCursorInvestigate},
            {HashTypeName("hxCInventoryComponent"), kCursorCollect},
        };
        if (hxGetPlatform()->HasPointerHover())
            rows.push_back({kRouletteType, kCursorSkill});
        return rows;
    }();
    return table;
}

void hxCCursorManager::SetNavigationDirectionReader(std::function<unsigned(const hxIEntity&)> reader) {
    NavigationDirectionReader() = std::move(reader);
}

// The x track repeats every 200 ms with a swing of ±10, and the y track every 800 ms with ±20.
// ShakeCursor scales both by the charge above the threshold.
hxCCursorManager::hxCCursorManager(std::shared_ptr<hxICursor> givenCursor, Clock givenClock,
                                   CasualModeQuery givenCasualMode)
    : xShake{{0, 0.0f}, {50, 10.0f}, {100, 0.0f}, {150, -10.0f}, {200, 0.0f}}, yShake{{0, 0.0f},
                                                                                      {200, 20.0f},
                                                                                      {400, 0.0f},
                                                                                      {600, -20.0f},
                                                                                      {800, 0.0f}},
      cursor(std::move(givenCursor)), clock(std::move(givenClock)), casualMode(std::move(givenCasualMode)) {
    // With no cursor given, the manager builds its own, so every method below may dereference
    // cursor.
    if (!cursor)
        cursor = NewCursor();
    if (hxCWindowManager* windows = hxGetWindowManager()) {
        // The roll-over layout is opened once and taken out of the scene at once. ShowRollOver and
        // HideRollOver only add it back or remove it again.
        rollOver = windows->OpenLayout(kRollOverLayout, false, windows->GetRootWindow());
        if (rollOver != nullptr)
            rollOver->RemoveFromScene();
    }
}

hxCCursorManager::~hxCCursorManager() {
    cursor.reset();
    if (rollOver != nullptr)
        if (hxCWindowManager* windows = hxGetWindowManager())
            windows->RequestClose(rollOver, false);
}

// An injected clock wins. Without a game the time is 0, which the click methods read as "no click
// recorded".
uint64_t hxCCursorManager::Now() const {
    if (clock)
        return clock();
    hxCGame* game = hxGetGame();
    return game != nullptr ? game->GetRunningTime() : 0;
}

// click penalty

void hxCCursorManager::ResetClickTracking() {
    const bool casual = casualMode ? casualMode() : hxGuiIsCasualMode();
    clickWindowMs = casual ? kCasualClickWindowMs : kChallengeClickWindowMs;
    clickThreshold = casual ? kCasualClickThreshold : kChallengeClickThreshold;
    // The cap lets the count climb kMaximumAboveThreshold past the threshold before
    // RegisterMissedClick ignores further misses.
    maximumCount = clickThreshold + kMaximumAboveThreshold;
    hxCFrontEnd::CloseWindowNamed(hxCHOGScreenCrack::kWindowName);
    lastClickTimeMs = 0;
    count = 0;
    // Puts the cursor back on the real pointer position, undoing any shake offset.
    cursor->SetPosition(recordedPosition);
}

void hxCCursorManager::RegisterMissedClick() {
    if (count >= maximumCount)
        return;
    ++count;
    lastClickTimeMs = Now();
}

// Drains one miss per quiet window. Above the threshold the window restarts from now; at or below
// it the count clears entirely. Example: threshold 3, count 5 gives 4 after one window, then 3,
// which clears to 0.
void hxCCursorManager::DecayClicks() {
    if (lastClickTimeMs == 0 || count == 0)
        return;
    const uint64_t now = Now();
    if (now - lastClickTimeMs <= static_cast<uint64_t>(clickWindowMs))
        return;
    --count;
    if (count <= clickThreshold) {
        count = 0;
        lastClickTimeMs = 0;
    } else {
        lastClickTimeMs = now;
    }
}

void hxCCursorManager::UpdateScreenCrack() {
    const bool penalty = cursor->GetKind() == kCursorCrazy;
    if (!penalty && count > clickThreshold) {
        // Opening the overlay resets the tracking (every layout does): the charge is kept across it.
        const unsigned keptCount = count;
        const unsigned keptThreshold = clickThreshold;
        const uint64_t keptTime = lastClickTimeMs;
        if (hxCWindowManager* windows = hxGetWindowManager())
            windows->OpenLayout(hxCHOGScreenCrack::kLayout, true, windows->GetRootWindow());
        cursor->SetKind(kCursorCrazy, 0);
        // The count grows by half, rounded down, so a count of 5 becomes 7. This can exceed
        // maximumCount, and RegisterMissedClick then ignores misses until DecayClicks brings the
        // count back below the cap.
        count = keptCount + keptCount / 2;
        clickThreshold = keptThreshold;
        lastClickTimeMs = keptTime;
    } else if (penalty && count <= clickThreshold) {
        cursor->SetKind(kCursorDefault, 0);
        hxCFrontEnd::CloseWindowNamed(hxCHOGScreenCrack::kWindowName);
    }
}

// Treats the track as looping, with the last key's time as the period. An empty track or a zero
// period gives 0, which also avoids the modulo by zero.
float hxCCursorManager::EvaluateTrack(const std::vector<SShakeKey>& track, uint32_t timeMs) {
    if (track.empty() || track.back().timeMs == 0)
        return 0.0f;
    const uint32_t t = timeMs % track.back().timeMs;
    for (size_t index = 0; index < track.size(); ++index) {
        const SShakeKey& key = track[index];
        // Finds the first key at or after t and interpolates linearly from the key before it.
        // Example on xShake at 275 ms: t is 75, between {50, 10} and {100, 0}, so the share is 0.5
        // and the offset is 5.
        if (key.timeMs < t)
            continue;
        if (key.timeMs == t || index == 0)
            return key.offset;
        const SShakeKey& before = track[index - 1];
        const float share =
            static_cast<float>(t - before.timeMs) / static_cast<float>(key.timeMs - before.timeMs);
        return before.offset + (key.offset - before.offset) * share;
    }
    return track.back().offset;
}

void hxCCursorManager::ShakeCursor() {
    if (cursor->GetKind() != kCursorCrazy)
        return;
    const float charged = static_cast<float>(count - clickThreshold); // unsigned subtraction, as counted
    const uint32_t t = static_cast<uint32_t>(Now());
    // Example: count 7 and threshold 3 give a charge of 4, so an x offset of 5 moves the cursor 20
    // pixels right of the recorded position.
    cursor->SetPosition(
        {static_cast<int>(EvaluateTrack(xShake, t) * charged + static_cast<float>(recordedPosition.x)),
         static_cast<int>(EvaluateTrack(yShake, t) * charged + static_cast<float>(recordedPosition.y))});
}

// pointer

void hxCCursorManager::OnPointerMoved(hxSPoint point) {
    // The real pointer position is always recorded, so the shake and ResetClickTracking can centre
    // on it.
    recordedPosition = point;
    if (cursor->GetKind() == kCursorCrazy)
        ShakeCursor();
    else
        cursor->SetPosition(point);
}

void hxCCursorManager::OnPointerLeft() {
    ResetHover();
    cursor->ShowSystemPointer();
}

void hxCCursorManager::ResetHover() {
    // Clearing currentEntity makes the next ShowEntityCursor evaluate its entity again, even if it
    // is the same one.
    currentEntity = nullptr;
    if (cursor->GetKind() != kCursorCrazy)
        cursor->SetKind(kCursorDefault, 0);
    HideRollOver();
}

void hxCCursorManager::HideRollOver() {
    if (rollOverShown && rollOver != nullptr)
        rollOver->RemoveFromScene();
    rollOverShown = false;
}

// Returns false when the cursor should stay as it is. An entity with none of the table's
// components gets the default kind, and the function returns true.
bool hxCCursorManager::ChooseKind(const hxIEntity& entity, bool findListEmpty, unsigned& kind,
                                  unsigned& variant) {
    kind = kCursorDefault;
    variant = 0;
    // A skill item already picked up is only seen fading out: the cursor stays as it is.
    if (auto* roulette = dynamic_cast<const hxCCollectableComponent*>(entity.GetComponent(kRouletteType));
        roulette != nullptr && roulette->IsCollected())
        return false;
    for (const SKindRow& row : KindTable()) {
        if (entity.GetComponent(row.componentType) != nullptr) {
            kind = row.kind;
            break;
        }
    }
    // A collect cursor is pointless when there is nothing left to find.
    if (kind == kCursorCollect && findListEmpty)
        return false;
    auto* attributes = entity.GetComponent<hxCAttributeComponent>();
    if (kind == kCursorInvestigate && attributes != nullptr &&
        attributes->GetString("name").find(kBackOutMarker) != std::string::npos) {
        kind = kCursorSouth;
        return true;
    }
    // For navigation items the variant carries the direction the arrow points.
    if (entity.GetComponent(kNavigationType) != nullptr) {
        if (NavigationDirectionReader())
            variant = NavigationDirectionReader()(entity);
        else if (auto* navigation = entity.GetComponent<hxCNavigationComponent>())
            variant = static_cast<unsigned>(navigation->GetDirection());
    }
    return true;
}

void hxCCursorManager::ShowEntityCursor(hxIEntity* entity, hxCGUI* gui) {
    if (entity == nullptr) {
        ResetHover();
        return;
    }
    // The pointer is in the picture, off the bar's items.
    HideRollOver();
    // The roll-over is hidden before this early return, so it goes even when the entity is
    // unchanged.
    if (entity == currentEntity)
        return;
    unsigned kind = 0;
    unsigned variant = 0;
    // A missing GUI counts as an empty find list.
    const bool findListEmpty = gui == nullptr || gui->GetFindList().GetEntryCount() == 0;
    // On false, currentEntity is left unchanged, so the same entity is evaluated again on the next
    // call.
    if (!ChooseKind(*entity, findListEmpty, kind, variant))
        return;
    // currentEntity is updated even under the penalty cursor, so the entity's kind is not applied
    // to it.
    if (cursor->GetKind() != kCursorCrazy)
        cursor->SetKind(kind, variant);
    currentEntity = entity;
}

void hxCCursorManager::ShowEntityCursor(hxIEntity* entity) {
    // The GUI comes from the game level window when one is open, and is null otherwise.
    auto* level = dynamic_cast<hxCHOGGameLevel*>(hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kGameLevelWindow));
    ShowEntityCursor(entity, level != nullptr ? level->GetGUI() : nullptr);
}

void hxCCursorManager::ShowHeldCursor() {
    // A held item names nothing: the name of the item just taken from the bar goes.
    HideRollOver();
    if (cursor->GetKind() != kCursorCrazy)
        cursor->SetKind(kCursorHold, 0);
}

void hxCCursorManager::ShowRollOver(hxIEntity& entity) {
    if (rollOver == nullptr)
        return;
    if (auto* text = dynamic_cast<hxCTextBox*>(rollOver->FindByName(kRollOverText)))
        text->SetRawText(hxCCollectionListComponent::GetDisplayName(entity));
    // Without a sprite the roll-over keeps its last position.
    if (auto* picture = entity.GetComponent<hxCSpriteComponent>()) {
        const hxSPoint centre = picture->GetPosition();
        rollOver->MoveTo({centre.x, centre.y - kRollOverHeightAbove});
    }
    // The flag keeps the layout from being added to the scene twice, and HideRollOver uses it to
    // know whether to remove it.
    if (!rollOverShown) {
        rollOver->AddToScene();
        rollOverShown = true;
    }
}

// per frame

void hxCCursorManager::Update(int elapsedMs) {
    cursor->Update(elapsedMs);
}

void hxCCursorManager::Draw() {
    cursor->Draw();
}

// Switches the cursor between software drawing and the platform's own pointer.
void hxCCursorManager::SetCustomCursor(bool on) {
    cursor->SetSoftwareMode(on);
}
