#pragma once
// The window in which a scene is played ("hxCHOGGameLevel"): it loads the scene with the act it is entered
// in, builds the in-game GUI and the entity manager, forwards time, pointer input and the view keys to the
// entity manager (which plays the scene), and writes the scene's state and the inventory into the
// player's settings when it is deleted.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/hxCAttributeSet.h"
#include "gui/hxCWindow.h"
#include "gui/hxIKeyListener.h"
#include "gui/hxIPausable.h"
#include "platform/hxCIncidentalSFXGroup.h"
#include "platform/hxIParticleSprite.h"
#include "profile/hxCDataFile.h"

class hxCEntityManager;
class hxCPendingStory;
class hxCSceneFiles;
class hxCGUI;
class hxIFont;
class hxIEntity;
class hxICursorControl;

class hxCHOGGameLevel : public hxCWindow, public hxIKeyListener, public hxIPausable {
  public:
    // playerSettings: where the scene states are kept (the current player's settings); must outlive the
    // level.
    explicit hxCHOGGameLevel(hxCDataFile& playerSettings);
    // Leaving a level: the scene's state is saved into the player's settings, then everything is deleted.
    ~hxCHOGGameLevel() override;

    // window
    void Update(int elapsedMs) override;
    bool OnMouseDown(const hxSPoint& point) override;
    bool OnMouseMove(const hxSPoint& point) override;
    bool OnMouseUp(const hxSPoint& point) override;

    // level hooks for the title
    virtual std::unique_ptr<hxCEntityManager> CreateEntityManager(hxICursorControl* cursors);
    virtual void OnLevelUpdate(int elapsedMs) {}
    virtual bool OnLevelMouseMove(const hxSPoint& point) { return true; }
    virtual void OnLevelLoaded(const std::string& sceneName, hxICursorControl* cursors) {}
    virtual void OnGUICreated(int act) {}

    // keys: the view's zoom ("H", "Y") and pan ("J", "L", "I", "K") rates, which the bar's hint and journal
    // buttons take first where they have those keys; Escape opens the pause menu, and closes it again while
    // nothing stands over it; a pad's B leaves a close-up
    bool OnKeyDown(int key) override;
    bool TogglePauseMenu();
    static constexpr int kEscapeKey = 27;
    static constexpr int kBackKey = 0x1C; // a pad's B: out of a close-up

    // loading
    // Loads the scene named sceneName ("garden", "garden-ACT2" or a parameter file path): fresh, or
    // restored from the player's settings.
    void Load(const std::string& sceneName, hxICursorControl* cursors);

    // Saves the scene's state into the player's settings under the scene path, with what the story still
    // owes the player.
    void SaveState();
    // The scene's state, and the next scene as the player's location once the act leads there, written to
    // disk at once (a round credited, an act changed): a crash from then on loses none of it.
    void SaveProgress();
    // What the story owes the player now, from the windows open: an intro movie still playing, a
    // conversation not yet ended, a round end not yet finished. The title adds its own.
    virtual void CollectPendingStory(hxCPendingStory& story);
    // Whether the rest of a round end, owed from that state, still shows the player something: the closing
    // conversation, a hand-over of found items, the outro movie.
    bool RoundEndOwesStory(int owedState) const;
    // The player's current location (in the settings file and in memory): where Continue leads.
    void RecordLocation(const std::string& location);

    // questions
    hxCEntityManager* GetEntityManager() const { return entityManager.get(); }
    hxCGUI* GetGUI() const { return gui.get(); }
    const std::string& GetScenePath() const { return scenePath; }
    // The act the scene was entered in (the running act is the entity manager's).
    int GetEnteredActNumber() const { return actNumber; }
    bool IsRestored() const { return restored; }
    const hxCAttributeSet& GetParameters() const { return parameters; }
    // The level stands still (a holding panel is open); the bar's delayed buttons stop filling with it.
    bool IsPaused() const override { return paused; }
    void SetPaused(bool on) { paused = on; }

    // intro movie
    // The movie the entries "movie", "movie2", "movie3"... choose for act: an entry without "-" is the
    // movie; "intro-ACT2-ACT3" is "intro" in acts 2 and 3 only; an empty entry or one naming ".swf" ends
    // the search without a movie (empty answer).
    static std::string ChooseIntroMovie(const hxCAttributeSet& parameters, int act);
    // The movie the parameter "outroMovie" names for the end of act, read like an intro entry: without "-"
    // it ends every act; "outro-ACT2-" ends act 2 only. Empty when none, or when it names ".swf".
    static std::string ChooseOutroMovie(const hxCAttributeSet& parameters, int act);
    // Plays the outro movie of the act being finished in the movie panel; false when it has none.
    bool PlayOutroMovie();
    bool IsMusicWaitingForMovie() const { return musicWaitsForMovie; }
    // The round end's outro step: the first call plays the outro movie over a covered scene; true while it
    // (or any movie) is still in play.
    bool HoldForOutroMovie();
    // The scene name without folders and extension ("scenes/garden/garden.txt" gives "garden").
    static std::string SceneNameFromPath(const std::string& path);

    static constexpr const char* kWindowName = "hxCHOGGameLevel";
    static constexpr const char* kListFont = "fonts/HOGList.ttf";
    static constexpr int kListFontSize = 24;
    // scene parameters for sound
    static constexpr const char* kMusicParameter = "music";              // the scene's music track
    static constexpr const char* kAmbientParameter = "ambient";          // a looping ambient sound
    static constexpr const char* kIncidentalParameter = "incidentalSFX"; // then incidentalSFX2, 3, ...
    static constexpr const char* kOutroMovieParameter = "outroMovie";    // played when an act is done
    static constexpr int kDefaultIncidentalDelaySeconds = 15;            // for a delay of 0 or none

    // An effect for trying out particle scripts: "debugParticleTest" names it, shown on layer 4 at
    // ("debugParticleX", "debugParticleY").
    void StartDebugParticle();
    static constexpr const char* kDebugParticleParameter = "debugParticleTest";
    static constexpr const char* kDebugParticleXParameter = "debugParticleX";
    static constexpr const char* kDebugParticleYParameter = "debugParticleY";
    static constexpr int kDebugParticleLayer = 4;
    // In casual mode every close-up area twinkles: with the find twinkle when its close-up holds a find-list
    // entity of the manager's act, else the plain one. The twinkles show with their groups.
    static void StartSubSceneTwinkles(hxCEntityManager& manager, bool casualMode);
    // The incidental sounds the parameters name, or none.
    static std::unique_ptr<hxCIncidentalSFXGroup> MakeIncidentalSounds(const hxCAttributeSet& parameters);

    // The journal entry a scene unlocks when it loads (an integer 0 or more).
    static constexpr const char* kJournalUnlockParameter = "journalEntryUnlock";
    void UnlockJournalEntry();

    static constexpr const char* kInventoryKey = "invData";
    static constexpr const char* kPendingInventoryKey = "pendInvData";

  protected:
    // The round-end sequence with its calls into the level's neighbours.
    void InstallRoundEndSequence();
    // Plays the scene's music track and ambient loop.
    void StartMusic();
    // Restores the entity manager from the saved text; false (after a diagnostic) when the restore brings
    // back no entity of the layer list, so that the scene starts fresh.
    bool Restore(const std::string& saved, hxCSceneFiles& files);

    int actNumber = 1;                                       // the act the scene is entered in
    std::string scenePath;                                   // after loading: the parameter file's path
    std::unique_ptr<hxCEntityManager> entityManager;         // the scene's entities
    std::unique_ptr<hxCGUI> gui;                             // the find list's window; none without "GUI"
    hxCAttributeSet parameters;                              // the scene's parameter table
    std::shared_ptr<hxIFont> listFont;                       // "fonts/HOGList.ttf" at 24
    hxCDataFile& playerSettings;                             // where scene states are stored (not owned)
    std::unique_ptr<hxCIncidentalSFXGroup> incidentalSounds; // the scene's incidental sounds, or none
    std::shared_ptr<hxIParticleSprite> debugParticle;        // the "debugParticleTest" effect, or none
    bool paused = false;                 // a holding panel is open; the scene stands still
    bool restored = false;               // loaded from a saved state
    bool loaded = false;                 // Load has run
    bool musicWaitsForMovie = false;     // the music starts when the intro movie ends
    hxICursorControl* cursors = nullptr; // the pointer and the click penalty (not owned), or none
    bool outroOffered = false;           // this act's outro movie has been asked to play
    std::string introMovie;              // the intro movie playing, owed until it ends
};
