// Display names, the choice of asked items and the timing of flying items.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/hxCoreRegistry.h"
#include "hog/hxCAskedItems.h"
#include "hog/hxCCollectionListComponent.h"
#include "hog/hxCFlyingItem.h"
#include "platform/hxIPlatform.h"

namespace {

// Each pair is a layer name and the name the list shows; "HDN-coin-m1" giving "m1" shows that
// everything up to the last dash is dropped, not only the first prefix.
TEST(CollectionList, ReadableNameDropsPrefixAndUnderscores) {
    const std::pair<const char*, const char*> cases[] = {
        {"REQ-red_apple", "red apple"},
        {"HDN-coin-m1", "m1"},
        {"lamp", "lamp"},
        {"HDN-", ""},
        {"a_b_c", "a b c"},
    };
    for (const auto& [name, readable] : cases)
        EXPECT_EQ(hxCCollectionListComponent::MakeReadableName(name), readable) << name;
}

// The first argument counts candidate kinds, the second fixed kinds and the third the capacity.
// The result is the room the fixed kinds leave, capped by the candidates: 12 − 4 = 8 of 10, all 3
// when room is plenty, and 0 once the fixed kinds fill or pass the capacity. A lone candidate is
// taken even with capacity 0, but not when a fixed kind already fills a capacity of 1.
TEST(AskedItems, CountLeavesRoomForFixedKinds) {
    EXPECT_EQ(hxCAskedItems::CountToTake(10, 4, 12), 8u);
    EXPECT_EQ(hxCAskedItems::CountToTake(10, 15, 12), 0u);
    EXPECT_EQ(hxCAskedItems::CountToTake(3, 0, 12), 3u);
    EXPECT_EQ(hxCAskedItems::CountToTake(1, 0, 0), 1u); // a lone kind is always asked
    EXPECT_EQ(hxCAskedItems::CountToTake(1, 1, 1), 0u);
    EXPECT_EQ(hxCAskedItems::CountToTake(0, 2, 12), 0u);
}

// The five fixed entries make four kinds because "coin" repeats, so capacity 12 leaves room for 8
// of the 10 candidate kinds. Choose returns indices into candidates, and the checks below map them
// back to kinds.
TEST(AskedItems, TakesWholeKindsWithinCapacity) {
    hxGetCore().randomState = 12345;
    // Ten candidate kinds, the first two with two pictures each; four fixed kinds (one twice).
    std::vector<std::string> candidates = {"cup", "cup",  "pen", "pen", "key", "hat",
                                           "map", "bell", "fan", "jar", "box", "bowl"};
    const std::vector<std::string> fixed = {"coin", "coin", "lamp", "book", "clock"};
    const std::vector<size_t> chosen = hxCAskedItems::Choose(candidates, fixed, 12);
    std::set<std::string> kinds;
    for (size_t index : chosen)
        kinds.insert(candidates[index]);
    EXPECT_EQ(kinds.size(), 8u);
    for (const std::string& kind : kinds) // every picture of a taken kind is taken
        EXPECT_EQ(std::count_if(chosen.begin(), chosen.end(),
                                [&](size_t index) { return candidates[index] == kind; }),
                  std::count(candidates.begin(), candidates.end(), kind));

    std::vector<std::string> manyFixed;
    for (int number = 0; number < 15; ++number)
        manyFixed.push_back("fixed" + std::to_string(number));
    // Fifteen fixed kinds exceed capacity 12, so no candidate is taken.
    EXPECT_TRUE(hxCAskedItems::Choose(candidates, manyFixed, 12).empty());
}

TEST(AskedItems, ShuffleIsTheFrameworkGeneratorsAndRepeatable) {
    const std::vector<std::string> texts = {"a", "b", "c", "d", "e", "f"};
    // Setting randomState to 7 again before the second Choose makes it draw the same numbers, so
    // the result repeats. Six single kinds, three fixed kinds and capacity 6 give three taken.
    hxGetCore().randomState = 7;
    const std::vector<size_t> first = hxCAskedItems::Choose(texts, {"x", "y", "z"}, 6);
    hxGetCore().randomState = 7;
    EXPECT_EQ(hxCAskedItems::Choose(texts, {"x", "y", "z"}, 6), first);
    ASSERT_EQ(first.size(), 3u);

    // The swap rule step by step: j := RandomNext modulo (i + 1).
    hxGetCore().randomState = 7;
    // Six distinct texts form six kinds of one index each, so each kind's front() is its original
    // position. This lets the shuffled order be compared with the swaps run by hand from the same
    // seed.
    hxCAskedItems::Kinds kinds = hxCAskedItems::GroupIntoKinds(texts);
    hxCAskedItems::ShuffleKinds(kinds);
    hxGetCore().randomState = 7;
    std::vector<size_t> expected = {0, 1, 2, 3, 4, 5};
    for (size_t i = 1; i < expected.size(); ++i)
        std::swap(expected[i], expected[RandomNext() % (i + 1)]);
    for (size_t position = 0; position < expected.size(); ++position)
        EXPECT_EQ(kinds[position].front(), expected[position]);
}

TEST(FlyingItem, FadesGrowsAndEndsAtTheLastKey) {
    // At 600 ms both values are halfway along: the fade is halfway from 1 to 0, and the scale
    // halfway from 1 to the 1.25 it shows at 1500 ms.
    EXPECT_FLOAT_EQ(hxCFlyingItem::FadeAt(600), 0.5f);
    EXPECT_FLOAT_EQ(hxCFlyingItem::ScaleAt(600), 1.125f);
    EXPECT_FLOAT_EQ(hxCFlyingItem::FadeAt(0), 1.0f);
    EXPECT_FLOAT_EQ(hxCFlyingItem::FadeAt(1500), 0.0f);
    EXPECT_FLOAT_EQ(hxCFlyingItem::ScaleAt(1500), 1.25f);

    hxCFlyingItem item(nullptr, nullptr);
    int updates = 0;
    while (item.Advance(16, 1.0f))
        ++updates;
    EXPECT_EQ(updates, 112); // 112 × 16 = 1792 ms still flying; 1808 ms removes it
    hxCFlyingItem exact(nullptr, nullptr);
    // 1799 ms keeps the item flying, and one more millisecond, 1800 in all, ends it. This places
    // the end between the loop's 1792 and 1808.
    EXPECT_TRUE(exact.Advance(1799, 1.0f));
    EXPECT_FALSE(exact.Advance(1, 1.0f));
}

} // namespace
