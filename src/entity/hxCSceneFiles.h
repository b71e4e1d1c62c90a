#pragma once
// The files of one scene and the rules for reading them. For a scene named S the parameter file is S itself,
// or "scenes/S/S.txt", or "scenes/S/S.lua"; beside it the split folder ("split" + language code + "/" when
// that folder has a layer list, else "split/") holds the layer list "coords.txt", the texture pages
// "texturePage<n>.txt" and the layer images. The readers work on byte buffers; the file operations only fetch
// the bytes.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class hxCAttributeSet;

// One line of the layer list: the layer's image file name and its centre in screen pixels.
struct hxSLayerRecord {
    std::string fileName; // with the image extension, as written in the list
    int32_t x = 0;        // screen pixels
    int32_t y = 0;        // screen pixels
};

// What the markers of a layer name say, and the name without them.
struct hxSLayerMarkers {
    std::string name;         // the name without markers (the entity's "name" attribute)
    bool unLinked = false;    // leading "-": hidden until an item linked to it is used up
    bool remain = false;      // leading "+": collecting leaves it in the scene
    bool journalTask = false; // leading "!": gets a journal-task component
    bool commonImage = false; // "CMN-": the picture comes from the common folder
    bool actTrigger = false;  // "ACT" and digits, or "ACTX": gets an act trigger
    std::string actValue;     // the digits after "ACT"; empty for "ACTX"
};

class hxCSceneFiles {
  public:
    static constexpr const char* kLayerListName = "coords.txt";
    static constexpr const char* kTexturePageName = "texturePage";
    static constexpr const char* kCommonFolder = "common/";
    // Between a scene's name and its act number in a requested scene ("garden-ACT3").
    static constexpr const char* kActSuffix = "-ACT";

    // Resolves the files of the scene named sceneName (without act suffix) in the game data.
    explicit hxCSceneFiles(const std::string& sceneName);

    // paths
    const std::string& GetParameterFile() const { return parameterFile; }
    // The parameter file's folder, ending in "/" (empty when the parameter file has no folder).
    const std::string& GetSceneFolder() const { return sceneFolder; }
    const std::string& GetSplitFolder() const { return splitFolder; }
    std::string GetLayerListPath() const { return splitFolder + kLayerListName; }

    // loading
    // Reads the parameter file into the table; a missing file adds nothing.
    void LoadParameters(hxCAttributeSet& parameters) const;
    // Loads texturePage0.txt, texturePage1.txt, ... into the texture manager until one does not exist.
    // Returns how many were loaded.
    int LoadTexturePages() const;
    // Reads the layer list; a missing list gives no records.
    std::vector<hxSLayerRecord> ReadLayerList() const;

    // readers and naming rules
    // Whether a requested scene name ("garden", "garden-ACT2" or a parameter file path) names a scene of the
    // data folder: its parameter file is there. A path that leaves the data folder never does.
    static bool SceneExists(const std::string& requested);
    // The parameter file of the one scene of the data folder that no scene's "ACT<n>NextLev" leads to, other
    // than the first scene, the scene being left and the map: where a chain whose link was lost in a damaged
    // file goes on. Empty when no scene or more than one fits.
    static std::string FindSceneNothingLeadsTo(const std::string& leftScene, const std::string& firstScene,
                                               const std::string& mapScene);
    // The act of an "ACT<n>NextLev" key, or -1 for any other key.
    static int NextLevelKeyAct(const std::string& key);
    // A scene name, "name-ACT2" or a parameter file path reduced to the scene's name:
    // "scenes\\garden\\garden-ACT2.txt" gives "garden".
    static std::string ReduceToSceneName(std::string nameOrPath);
    // "garden-ACT3" gives scene "garden" and act 3; a name without "-ACT" is act 1; no digits give 0.
    static void SplitSceneName(const std::string& requested, std::string& sceneName, uint32_t& actNumber);
    // Parses a layer list, one "name,x,y" record per line. A line without a comma or with an empty name is
    // reported and skipped; an x or y that is not a number is reported and read as 0. Blank lines and
    // carriage returns are ignored. Diagnostics name the file and the line; a null stream silences them.
    static std::vector<hxSLayerRecord> ParseLayerList(const char* data, size_t size,
                                                      const std::string& fileName, std::ostream* diagnostics);
    // Drops the extension, cuts an instance suffix "-m<digit>..." and turns "&" into "/".
    static std::string NormaliseLayerName(const std::string& fileName);
    // Reads and removes the markers of a normalised layer name in their fixed order: a leading "-", a leading
    // "+", a leading "!", "CMN-", then the act marker.
    static hxSLayerMarkers ReadMarkers(const std::string& layerName);
    // The split folder + file name, or for a "CMN-" layer "common/" + the file name without "CMN-" and
    // without its instance suffix.
    static std::string GetLayerImagePath(const std::string& splitFolder, const std::string& fileName);
    // Names match when equal or when their texts from the last "-" on are equal (names without "-" have an
    // empty such text).
    static bool NamesMatch(const std::string& first, const std::string& second);
    // The folder without its "split..." part, as entities record it.
    static std::string GetFolderBeforeSplit(const std::string& folder);

  private:
    std::string parameterFile; // the parameter file's path in the game data
    std::string sceneFolder;   // its folder, with a trailing "/"
    std::string splitFolder;   // the split folder, with a trailing "/"
};
