/*
 * Tests hxCCursorManager against a cursor that records what it is told, with a clock and a
 * casual/challenge flag the tests set. One part covers the missed-click penalty: the count, the
 * screen crack shown as the crazy cursor, its decay window by window and the shake around the
 * pointer. The other part covers how the cursor kind is chosen from the name and component of the
 * hovered entity. Penalty tests call DecayClicks, UpdateScreenCrack and ShakeCursor in that order
 * on each update.
 */
#include "app/hxCCursorManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "entity/EntityTestSupport.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxIEntity.h"
#include "hog/hxCRouletteComponent.h"

namespace {

// A cursor that records its kind and position.
class RecordingCursor : public hxICursor {
  public:
    void LoadCursors() override {}
    // Stores the sum kind + variant, so the tests compare one number, for example a navigation
    // kind plus the direction the reader returned.
    void SetKind(unsigned kind, unsigned variant) override { current = kind + variant; }
    void SetPosition(hxSPoint point) override { position = point; }
    // Counted, so a test can check the system pointer was shown exactly once.
    void ShowSystemPointer() override { ++systemPointerShown; }
    unsigned GetKind() override { return current; }
    void Update(int) override {}
    void Draw() override {}
    void SetSoftwareMode(bool on) override { software = on; }

    unsigned current = 0;
    hxSPoint position{0, 0};
    int systemPointerShown = 0;
    bool software = false;
};

// The click penalty on a clock the test sets, in casual or challenge mode.
class ClickPenalty : public testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        cursor = std::make_shared<RecordingCursor>();
        // Both lambdas read nowMs and casual through this at call time, so later changes to those
        // fields reach the manager.
        manager = std::make_unique<hxCCursorManager>(
            cursor, [this] { return nowMs; }, [this] { return casual; });
        // Set after the manager is built; this works only because the mode lambda reads the field
        // on each call.
        casual = GetParam();
        // Every test starts with no charge, in the mode just set.
        manager->ResetClickTracking();
    }
    // One level update at the current time: the entity manager's three calls, in order.
    void LevelUpdate() {
        manager->DecayClicks();
        manager->UpdateScreenCrack();
        manager->ShakeCursor();
    }
    void ClickAndUpdate(uint64_t gapMs) {
        // The clock moves before the click, so the click is stamped with the new time.
        nowMs += gapMs;
        manager->RegisterMissedClick();
        LevelUpdate();
    }
    // Updates every 16 ms until the count changes (or timeoutMs passes); the time it changed.
    uint64_t UpdateUntilCountChanges(uint64_t timeoutMs = 5000) {
        // Returns 0 on timeout, and a real change never happens at time 0 because nowMs starts at
        // 1000 and only grows.
        const unsigned before = manager->GetClickCount();
        const uint64_t end = nowMs + timeoutMs;
        while (nowMs < end) {
            // Steps of 16 ms mean a change is seen up to 16 ms late, which is why the decay test
            // allows window + 16.
            nowMs += 16;
            LevelUpdate();
            if (manager->GetClickCount() != before)
                return nowMs;
        }
        return 0;
    }

    uint64_t nowMs = 1000;
    bool casual = true;
    std::shared_ptr<RecordingCursor> cursor;
    std::unique_ptr<hxCCursorManager> manager;
};

INSTANTIATE_TEST_SUITE_P(Modes, ClickPenalty, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Casual" : "Challenge";
                         });

TEST_P(ClickPenalty, TheModeGivesItsFigures) {
    // Casual: a 650 ms window, a threshold of 6 and a cap of 11. Challenge: 950 ms, 1 and 6.
    EXPECT_EQ(manager->GetClickWindowMs(), casual ? 650 : 950);
    EXPECT_EQ(manager->GetClickThreshold(), casual ? 6u : 1u);
    EXPECT_EQ(manager->GetMaximumCount(), casual ? 11u : 6u);
}

TEST_P(ClickPenalty, QuickMissedClicksCrackTheScreenWhichCalmsDownClickWindowByClickWindow) {
    const unsigned threshold = manager->GetClickThreshold();
    for (unsigned click = 1; click <= threshold; ++click) {
        // A 600 ms gap is inside both windows, so each click adds to the charge, but up to the
        // threshold the cursor stays at 0.
        ClickAndUpdate(600);
        EXPECT_EQ(cursor->current, 0u) << "click " << click << " is forgiven";
    }
    ClickAndUpdate(600);
    EXPECT_EQ(cursor->current, static_cast<unsigned>(kCursorCrazy));
    // The crossing click adds half the count again, rounded down: casual 7 + 7/2 = 10, challenge 2
    // + 2/2 = 3.
    const unsigned cracked = (threshold + 1) + (threshold + 1) / 2; // casual 10, challenge 3
    EXPECT_EQ(manager->GetClickCount(), cracked);

    // With no further clicks the count falls by one just over every click window, and is cleared (the crack
    // mended) once it reaches the threshold.
    const uint64_t window = static_cast<uint64_t>(manager->GetClickWindowMs());
    uint64_t last = nowMs;
    std::vector<unsigned> counts;
    while (manager->GetClickCount() != 0) {
        const uint64_t changed = UpdateUntilCountChanges();
        ASSERT_NE(changed, 0u) << "the count stopped decaying";
        EXPECT_GT(changed - last, window);
        // The change must come after a full window has passed, and at most one 16 ms update later.
        EXPECT_LE(changed - last, window + 16);
        last = changed;
        counts.push_back(manager->GetClickCount());
        // The crazy cursor is shown exactly while any charge remains.
        EXPECT_EQ(cursor->current == static_cast<unsigned>(kCursorCrazy), manager->GetClickCount() != 0);
    }
    const std::vector<unsigned> expected =
        casual ? std::vector<unsigned>{9, 8, 7, 0} : std::vector<unsigned>{2, 0};
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(cursor->current, 0u);
}

TEST_P(ClickPenalty, APauseLongerThanTheWindowForgivesTheWholeChargeBeforeACrack) {
    // Threshold clicks 100 ms apart stay one short of a crack.
    for (unsigned click = 0; click < manager->GetClickThreshold(); ++click)
        ClickAndUpdate(100);
    // Waiting one millisecond past the window, with no click, drops the whole charge and the time
    // of the last click.
    nowMs += static_cast<uint64_t>(manager->GetClickWindowMs()) + 1;
    LevelUpdate();
    EXPECT_EQ(manager->GetClickCount(), 0u);
    EXPECT_EQ(manager->GetLastClickTime(), 0u);
    EXPECT_EQ(cursor->current, 0u);
}

TEST_P(ClickPenalty, ClicksStopCountingAtTheMaximum) {
    // Thirty clicks with no update in between: the count stops at the cap, 11 in casual or 6 in
    // challenge.
    for (int click = 0; click < 30; ++click)
        manager->RegisterMissedClick();
    EXPECT_EQ(manager->GetClickCount(), manager->GetMaximumCount());
}

TEST_P(ClickPenalty, ResettingClearsTheChargeAndPutsTheCursorBackAtThePointer) {
    // Gives the manager a pointer position that the reset can put the cursor back at.
    manager->OnPointerMoved({500, 300});
    // Eight clicks 10 ms apart are past the threshold in either mode.
    for (int click = 0; click < 8; ++click)
        ClickAndUpdate(10);
    ASSERT_EQ(cursor->current, static_cast<unsigned>(kCursorCrazy));
    manager->ResetClickTracking();
    EXPECT_EQ(manager->GetClickCount(), 0u);
    EXPECT_EQ(cursor->position.x, 500);
    EXPECT_EQ(cursor->position.y, 300);
}

TEST(ClickPenaltyShake, TheCursorSwingsAroundThePointerByTheCharge) {
    auto cursor = std::make_shared<RecordingCursor>();
    uint64_t nowMs = 1000;
    hxCCursorManager manager(
        cursor, [&nowMs] { return nowMs; }, [] { return true; });
    manager.ResetClickTracking();
    manager.OnPointerMoved({500, 300});
    // Seven clicks against the casual threshold of 6 give 7 + 7/2 = 10.
    for (int click = 0; click < 7; ++click)
        manager.RegisterMissedClick();
    manager.UpdateScreenCrack();
    ASSERT_EQ(manager.GetClickCount(), 10u); // four above the casual threshold
    const struct {
        uint64_t timeMs;
        int x, y;
    } cases[] = {
        {1000, 500, 380}, // x: 1000 mod 200 = 0 -> 0; y: 1000 mod 800 = 200 -> 20 x 4
        {1050, 540, 360}, // x: 50 -> 10 x 4; y: 250 -> 15 x 4
        {1150, 460, 320}, // x: 150 -> -10 x 4; y: 350 -> 5 x 4
        {1400, 500, 220}, // x: 0; y: 600 -> -20 x 4
        {1025, 520, 370}, // x: halfway to 50 -> 5 x 4; y: 225 -> 17.5 x 4
    };
    for (const auto& row : cases) {
        nowMs = row.timeMs;
        manager.ShakeCursor();
        EXPECT_EQ(cursor->position.x, row.x) << row.timeMs;
        EXPECT_EQ(cursor->position.y, row.y) << row.timeMs;
    }
    // A pointer move while shaking shakes around the new position.
    nowMs = 1050;
    manager.OnPointerMoved({100, 100});
    // At 1050 the offsets are +40 and +60, the second row's swing applied around the new point
    // (100, 100).
    EXPECT_EQ(cursor->position.x, 140);
    EXPECT_EQ(cursor->position.y, 160);
}

// Component stand-ins by type name, for the kind table.
inline constexpr char kNavigationName[] = "hxCNavigationComponent";
inline constexpr char kSubSceneName[] = "hxCSubSceneComponent";
inline constexpr char kLockName[] = "hxCLockComponent";
inline constexpr char kHintName[] = "hxCHintComponent";
inline constexpr char kHotName[] = "hxCHotComponent";
inline constexpr char kInventoryName[] = "hxCInventoryComponent";
inline constexpr char kRouletteName[] = "hxCRouletteComponent";

// Every entity gets an attribute component holding its name; with a null component, as in the
// "vase" row, that is all it has.
std::unique_ptr<hxIEntity> MakeEntity(const std::string& name, std::unique_ptr<hxIComponent> component) {
    auto entity = std::make_unique<hxIEntity>();
    auto attributes = std::make_unique<hxCAttributeComponent>(entity.get());
    attributes->AddString("name", name, false);
    entity->StoreComponent(std::move(attributes));
    if (component)
        entity->StoreComponent(std::move(component));
    return entity;
}

// A pointer template argument needs an object with linkage, which is why the names are
// namespace-scope constexpr arrays and not string literals.
template <const char* Name> std::unique_ptr<hxIComponent> StandIn() {
    return std::make_unique<StandInComponent<Name>>(nullptr);
}

TEST(CursorKind, ComesFromTheComponentUnderThePointer) {
    // The reader is static and shared by every manager, so it is set only for this test and
    // cleared at the end.
    hxCCursorManager::SetNavigationDirectionReader([](const hxIEntity& entity) {
        auto* attributes = entity.GetComponent<hxCAttributeComponent>();
        return attributes->GetString("name") == "NAVSE-hall"
                   ? 3u
                   : (attributes->GetString("name") == "NAVIN-door" ? 8u : 0u);
    });
    const struct {
        const char* name;
        std::unique_ptr<hxIComponent> (*component)();
        bool findListEmpty;
        bool changes;
        unsigned shown; // kind + variant
    } cases[] = {
        {"vase", nullptr, false, true, kCursorDefault},
        {"SUB1-desk", StandIn<kSubSceneName>, false, true, kCursorInvestigate},
        {"SUB0-back", StandIn<kSubSceneName>, false, true, kCursorSouth},
        {"HOT-fireplace", StandIn<kHotName>, false, true, kCursorInvestigate},
        {"LOCK-chest", StandIn<kLockName>, false, true, kCursorInfo},
        {"MSG-note", StandIn<kHintName>, false, true, kCursorInfo},
        {"INV-key", StandIn<kInventoryName>, false, true, kCursorCollect},
        {"INV-key", StandIn<kInventoryName>, true, false, 0},
        {"NAVSE-hall", StandIn<kNavigationName>, false, true, 10},
        {"NAVIN-door", StandIn<kNavigationName>, false, true, kCursorInto},
        {"NAVN-attic", StandIn<kNavigationName>, false, true, kCursorNorth},
        {"ROUL-coin", StandIn<kRouletteName>, false, true, kCursorSkill},
    };
    for (const auto& row : cases) {
        auto entity = MakeEntity(row.name, row.component ? row.component() : nullptr);
        // Rows that expect no change skip the check, so the 99s are never compared.
        unsigned kind = 99;
        unsigned variant = 99;
        EXPECT_EQ(hxCCursorManager::ChooseKind(*entity, row.findListEmpty, kind, variant), row.changes)
            << row.name;
        if (row.changes) {
            EXPECT_EQ(kind + variant, row.shown) << row.name;
        }
    }
    // Cleared so the direction reader does not leak into later tests.
    hxCCursorManager::SetNavigationDirectionReader(nullptr);
}

TEST(CursorKind, HoveringKeepsTheKindForTheSameEntityAndResetsWithNothingUnderThePointer) {
    auto cursor = std::make_shared<RecordingCursor>();
    hxCCursorManager manager(
        cursor, [] { return uint64_t{0}; }, [] { return true; });
    auto lock = MakeEntity("LOCK-chest", StandIn<kLockName>());
    manager.ShowEntityCursor(lock.get(), nullptr);
    EXPECT_EQ(cursor->current, static_cast<unsigned>(kCursorInfo));
    EXPECT_EQ(manager.GetCurrentEntity(), lock.get());
    // A null entity puts the cursor back to 0 and clears the hovered entity.
    manager.ShowEntityCursor(nullptr, nullptr);
    EXPECT_EQ(cursor->current, 0u);
    EXPECT_EQ(manager.GetCurrentEntity(), nullptr);
    // Leaving the window hands the pointer back to the system exactly once.
    manager.OnPointerLeft();
    EXPECT_EQ(cursor->systemPointerShown, 1);
}

// A skill item, once picked up, is only seen fading out: hovering it leaves the cursor and the hovered entity
// as they were; before it is picked up it shows the skill cursor.
TEST(CursorKind, ACollectedSkillItemLeavesTheCursorAsItIs) {
    auto cursor = std::make_shared<RecordingCursor>();
    hxCCursorManager manager(
        cursor, [] { return uint64_t{0}; }, [] { return true; });
    auto lock = MakeEntity("LOCK-chest", StandIn<kLockName>());
    auto coin = MakeEntity("ROUL-coin", nullptr);
    // The coin gets a real roulette component so its collected flag can be changed; the raw
    // pointer is taken before ownership moves into the entity.
    auto roulette = std::make_unique<hxCRouletteComponent>(coin.get());
    hxCRouletteComponent* coinRoulette = roulette.get();
    coin->StoreComponent(std::move(roulette));

    manager.ShowEntityCursor(coin.get(), nullptr);
    EXPECT_EQ(cursor->current, static_cast<unsigned>(kCursorSkill));
    // The lock is hovered first, so the later hover of the collected coin shows that the lock's
    // cursor and entity are kept.
    manager.ShowEntityCursor(lock.get(), nullptr);
    coinRoulette->SetCollected(true);
    manager.ShowEntityCursor(coin.get(), nullptr);
    EXPECT_EQ(cursor->current, static_cast<unsigned>(kCursorInfo));
    EXPECT_EQ(manager.GetCurrentEntity(), lock.get());
}

} // namespace
