#pragma once
// The marks on the map's places, so that a player sees where something is left to do: a place whose scene
// still holds work (a list not yet found, an item still to be used on its lock, a close-up not yet
// searched) wears a badge at its top right corner, a place with nothing left a tick, and the place the
// player came from is ringed. Whether work is left is what the scene's level recorded in the player's file
// when the player last left it; a place never left (an old save) wears no badge. Travelling is the
// navigation areas' own; the marks only sit on top of them.

#include <memory>
#include <string>
#include <vector>

class hxCDataFile;
class hxISprite;

class hxCMapMarks {
  public:
    hxCMapMarks() = default;
    hxCMapMarks(const hxCMapMarks&) = delete;
    hxCMapMarks& operator=(const hxCMapMarks&) = delete;
    // The marks leave the scene with their owner.
    ~hxCMapMarks();

    // The pictures, and the player-file key that records a scene's work ("1" left, "0" none).
    static constexpr const char* kWorkLeftImage = "gui/graphics/map/todo.png";
    static constexpr const char* kNothingLeftImage = "gui/graphics/map/done.png";
    static constexpr const char* kHereImage = "gui/graphics/map/here.png";
    static std::string WorkLeftKey(const std::string& scenePath);
    // Records in the player's file whether the scene still holds work, as the level is left.
    static void RecordWorkLeft(hxCDataFile& playerFile, const std::string& scenePath, bool workLeft);
    // The scene a location names: a parameter file path with any "-ACT<n>" suffix cut off.
    static std::string SceneOfLocation(const std::string& location);

    // Marks one place: the area's picture, the scene it leads to, and whether the player came from there.
    // The place's work is read from the player's file.
    void MarkPlace(hxISprite& area, const std::string& targetScene, const hxCDataFile& playerFile, bool here);
    // What a place shows, for tests: the pictures of its marks in order of adding.
    const std::vector<std::string>& GetMarkImages() const { return images; }

  private:
    void AddMark(const std::string& image, hxISprite& area, int dx, int dy, float scale);

    std::vector<std::shared_ptr<hxISprite>> marks; // in the scene while the map is shown
    std::vector<std::string> images;               // the picture of each mark
};
