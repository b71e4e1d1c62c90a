#pragma once
// The unattended run that loads every scene of the game in turn, each only once the previous one is fully
// on screen, and then quits.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/hxITestLogic.h"

class hxCTestLoadLevels : public hxITestLogic {
  public:
    // The scenes of the game data (LevelList of the data folder itself).
    hxCTestLoadLevels();

    void Update(uint32_t elapsedMs) override;

    // The scenes to load: the act chain from the first scene ("firstScene", then each scene's
    // "ACT<n>NextLev" for its n-th visit), or, when longer, the scene folders under folder + "scenes" that
    // are not mini-game scenes. folder is a prefix of data paths ("" for the data folder itself).
    static std::vector<std::string> LevelList(const std::string& folder);

    const std::vector<std::string>& GetLevels() const { return levels; }

    static constexpr const char* kClassName = "hxCTestLoadLevels";

  private:
    std::vector<std::string> levels; // scene names, in loading order
    size_t next = 0;                 // the entry to load next
};
