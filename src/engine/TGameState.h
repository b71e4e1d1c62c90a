#pragma once
// The game-state store: a key/value store whose handlers (here only the session-metrics recorder) see each
// pair as it is set. This engine records the pairs and nothing more.

#include <string>
#include <utility>
#include <vector>

namespace RT50 {

class TGameState {
  public:
    void Set(const std::string& key, const std::string& value);
    void Set(const std::string& key, int value);
    const std::vector<std::pair<std::string, std::string>>& GetRecorded() const { return recorded; }

  private:
    std::vector<std::pair<std::string, std::string>> recorded;
};

TGameState& GetGameState();

} // namespace RT50
