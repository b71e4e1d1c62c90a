/*
 * Groups candidate texts into kinds and shuffles the kinds. It then takes as many kinds as the
 * list capacity leaves beside the distinct fixed texts, and returns the taken kinds' candidate
 * indexes.
 */
#include "hog/hxCAskedItems.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/hxIPlatform.h"

hxCAskedItems::Kinds hxCAskedItems::GroupIntoKinds(const std::vector<std::string>& texts) {
    Kinds kinds;
    std::map<std::string, size_t> kindOfText;
    for (size_t index = 0; index < texts.size(); ++index) {
        // try_emplace gives a text the next kind index only when the text is new;
        // ["Key","Cup","Key"] gives [[0,2],[1]].
        auto [found, added] = kindOfText.try_emplace(texts[index], kinds.size());
        if (added)
            kinds.emplace_back();
        kinds[found->second].push_back(index);
    }
    return kinds;
}

void hxCAskedItems::ShuffleKinds(Kinds& kinds) {
    for (size_t i = 1; i < kinds.size(); ++i) {
        // Each kind i swaps with a kind at or before it, so kind 0 can still move through later
        // swaps.
        const size_t j = RandomNext() % (i + 1);
        std::swap(kinds[i], kinds[j]);
    }
}

size_t hxCAskedItems::CountToTake(size_t candidateKinds, size_t fixedKinds, size_t capacity) {
    // A single candidate kind with no fixed kinds is taken even when capacity is 0.
    if (candidateKinds == 1 && fixedKinds == 0)
        return 1;
    if (fixedKinds >= capacity)
        return 0;
    // Example: capacity 12 with 9 fixed kinds and 5 candidate kinds takes 3.
    return std::min(capacity - fixedKinds, candidateKinds);
}

std::vector<size_t> hxCAskedItems::Choose(const std::vector<std::string>& candidateTexts,
                                          const std::vector<std::string>& fixedTexts, size_t capacity) {
    Kinds kinds = GroupIntoKinds(candidateTexts);
    ShuffleKinds(kinds);
    // Fixed items count by distinct text, so repeated fixed texts use one slot.
    const size_t taken = CountToTake(kinds.size(), GroupIntoKinds(fixedTexts).size(), capacity);
    std::vector<size_t> chosen;
    for (size_t kind = 0; kind < taken; ++kind)
        chosen.insert(chosen.end(), kinds[kind].begin(), kinds[kind].end());
    return chosen;
}
