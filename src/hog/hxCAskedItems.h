#pragma once
// Chooses which candidate items ("PCK-" layers) a scene asks for. Candidates with the same display text
// form one kind and are taken or left together; the kinds are shuffled with the framework random
// generator and as many are taken as the find list has room for beside the fixed kinds.

#include <cstddef>
#include <string>
#include <vector>

class hxCAskedItems {
  public:
    using Kinds = std::vector<std::vector<size_t>>; // each kind: indexes into the list it was made from

    // Groups equal texts into kinds, in the order each text first appears.
    static Kinds GroupIntoKinds(const std::vector<std::string>& texts);
    // For i = 1 to n - 1: j := RandomNext modulo (i + 1), and kinds i and j swap.
    static void ShuffleKinds(Kinds& kinds);
    // How many candidate kinds to take: all of a lone kind when there is no fixed kind, otherwise the
    // capacity less the fixed kinds, kept within 0 and the number of candidate kinds.
    static size_t CountToTake(size_t candidateKinds, size_t fixedKinds, size_t capacity);
    // The indexes (into candidateTexts) of every candidate of the taken kinds, after shuffling.
    static std::vector<size_t> Choose(const std::vector<std::string>& candidateTexts,
                                      const std::vector<std::string>& fixedTexts, size_t capacity);

    static constexpr size_t kDefaultCapacity = 12; // list slots before any GUI is set up
};
