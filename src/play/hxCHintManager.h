#pragma once
// Hints, one manager per level, owned by the entity manager. The hint buttons ask it for a target: it
// searches the current view, in a shuffled order, for something that still needs doing and has not been
// pointed at since the hinted list was last cleared, marks it with the ring effect and brings the whole
// view back on the screen. It also shows messages (message spots, locks clicked with an empty hand, wrong
// items) in the hint dialogue, which the next click in the scene closes.

#include <memory>
#include <string>
#include <vector>

class hxCEntityManager;
class hxIEntity;
class hxIParticleSprite;

class hxCHintManager {
  public:
    static constexpr const char* kRingEffect = "particles/hint_ring.lua";
    static constexpr const char* kHintSound = "audio/sfx/hint.ogg";
    static constexpr const char* kDialogueLayout = "gui/layouts/game/hintDialogue.txt";
    static constexpr const char* kDialogueWindow = "hintDialoguePanel";
    static constexpr const char* kDialogueText = "hintDialogueText";
    // The player's count of hints taken.
    static constexpr const char* kHintCountKey = "hints";
    // The ring is drawn over the scene's pictures and under the in-game bar.
    static constexpr int kRingLayer = 8;

    // The ring effect is made here; without particle support the hints work without a ring.
    explicit hxCHintManager(hxCEntityManager& manager);
    ~hxCHintManager();
    hxCHintManager(const hxCHintManager&) = delete;
    hxCHintManager& operator=(const hxCHintManager&) = delete;

    // The hint buttons' action: finds a target, rings it, resets the view and counts the hint. False when
    // the view has nothing to point at.
    bool GiveHint();
    // The search alone: the first valid target of the shuffled view that is not in the hinted list, after
    // clearing the list once when every target was hinted; it joins the list. None when there is none.
    hxIEntity* FindTarget();
    // Something in the current act that still needs doing: an item to find or pick up, a lock to open, a
    // difference to spot, a close-up with work left. Bonus items, skill items without a list entry,
    // tutorial steps, hot spots, message spots, navigation areas and plain pictures are never targets.
    bool IsValidTarget(const hxIEntity& entity) const;

    // the ring
    // Each frame: a finished ring leaves the scene.
    void Update();
    // On a change of view: the ring is restarted and taken out of the scene.
    void StopRing();
    bool IsShowing() const { return showing; }
    const std::vector<hxIEntity*>& GetHinted() const { return hinted; }

    // messages
    // The text key of a message spot or a lock: "hint-" and its name without its kind; for a lock naming a
    // "+" the part from its last "-" to its last "+" goes first ("PRE-key-door3+door": "hint-key-door").
    static std::string GetMessageKey(const hxIEntity& entity);
    // Shows the text of the key in the hint dialogue when the string table holds one; false otherwise.
    static bool ShowMessageKey(const std::string& key);
    // Opens the hint dialogue (unless open) and puts the text into it.
    static void ShowMessage(const std::string& text);
    // Closes the hint dialogue if it is open.
    static void CloseHintDialogue();

  private:
    // Whether the close-up numbered groupId has an unfinished entity for the act.
    bool HasWorkLeft(int groupId) const;

    hxCEntityManager& manager;               // the owner
    bool showing = false;                    // a ring is on the screen
    std::shared_ptr<hxIParticleSprite> ring; // "particles/hint_ring.lua", or none
    std::vector<hxIEntity*> hinted;          // targets shown since the list was last cleared
};
