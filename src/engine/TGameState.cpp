/*
 * Appends each set pair to the recorded list, ints as decimal text; GetGameState returns one
 * shared store.
 */
#include "engine/TGameState.h"

namespace RT50 {

void TGameState::Set(const std::string& key, const std::string& value) {
    recorded.emplace_back(key, value);
}

void TGameState::Set(const std::string& key, int value) {
    recorded.emplace_back(key, std::to_string(value));
}

TGameState& GetGameState() {
    static TGameState state;
    return state;
}

} // namespace RT50
