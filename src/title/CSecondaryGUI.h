#pragma once
// The item panel ("CSecondaryGUI", window "HOGGUI2") that hangs from the top of the screen beside a scene:
// the title's skill items ("txt-skillItem%d") and bonus items ("txt-bonusItem%d") with how many of each the
// player owns, the running score ("score") and the time bonus ("GUI2TimeBonus"). It slides down when
// something is credited to it, when the pointer touches it or when its drop button is pressed, and slides
// back up 3000 ms after it opened. Picking up a skill item opens the skill game, whose award it credits.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxIEntity;
class hxIParticleSprite;
class hxCTextBox;
class CFlashingSkillPanel;

class CSecondaryGUI : public hxIHOGMenu {
  public:
    // slide states
    static constexpr int kSlideStart = 0;
    static constexpr int kClosed = 1;
    static constexpr int kOpening = 2;
    static constexpr int kOpen = 3;
    static constexpr int kClosing = 4;
    static constexpr int kSlideMs = 500;     // a whole slide
    static constexpr int kOpenHoldMs = 3000; // time spent fully open
    static constexpr int kShownWhenClosed = 20;
    static constexpr int kFindListItemScore = 25;
    static constexpr int kParticleLayer = 4;

    CSecondaryGUI();
    ~CSecondaryGUI() override;

    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }
    void ReadAttributes(const hxCAttributeSet& attributes) override;
    // Stands still while the score window is up or windows wait to be attached; otherwise the children
    // update and the time bonus shows.
    void Update(int elapsedMs) override;

    // The slide, driven by the level every frame.
    void UpdateSlide(int elapsedMs);
    // Opens the panel, or keeps an open one open longer.
    void Open();
    // The pointer over the panel's background opens it.
    void OnPointerMove(const hxSPoint& point);

    // crediting
    // A bonus item ("BNS-item<N>") adds to bonus item N; a skill item opens the skill game; anything else
    // adds 25 to the score. The score and counts are stored in the player's settings afterwards.
    void ItemCollected(hxIEntity& entity);
    // Opens the skill game for the skill item source (also when a continued scene still owes it).
    void OpenSkillGame(hxIEntity& source);
    // The skill game's award: one more of the panel's skill item, its points, its effects.
    void Award(const CFlashingSkillPanel& panel);
    void RefreshCounts();
    void RefreshScore();

    // The bonus item number of a name: the number after "item" once the name is cut after its first "-"
    // ("BNS-item3" gives 3); 0 when there is none.
    static int BonusItemNumber(const std::string& name);
    // The slide curve's background y at a time (0 closed .. 1001 open).
    float CurveAt(float timeMs) const;

    int GetScore() const { return score; }
    int GetSlideState() const { return slideState; }
    float GetSlidePosition() const { return slidePosition; }
    const std::vector<int>& GetSkillCounts() const { return skillCounts; }
    const std::vector<int>& GetBonusCounts() const { return bonusCounts; }
    hxIEntity* GetSkillSource() const { return skillSource; }

    struct fncGUI2DropButtonAction : fncButtonAction {
        explicit fncGUI2DropButtonAction(CSecondaryGUI& panel) : panel(panel) {}
        void Invoke() override { panel.Open(); }
        CSecondaryGUI& panel;
    };

    static constexpr const char* kClassName = "CSecondaryGUI";
    static constexpr const char* kWindowName = "HOGGUI2";
    static constexpr const char* kSkillGameLayout = "gui/layouts/game/skillGame.txt";

  private:
    struct ItemEntry {
        hxCTextBox* text; // the count's text element, where trails into the panel end
    };
    // Reads "collectedItems" into the counts and "score" into the score.
    void ReadSettings();
    // Stores "score" and "collectedItems".
    void StoreSettings();
    void PlaceBackground(float timeMs);
    // A particle effect from file at the entity's picture, on layer 4.
    void StartScoreParticle(const std::string& file, hxIEntity& entity);

    int score = 0;
    std::vector<ItemEntry> skillItems;
    std::vector<ItemEntry> bonusItems;
    std::vector<int> skillCounts;
    std::vector<int> bonusCounts;
    int slideState = kSlideStart;
    float closedY = 0.0f; // the curve's value at time 0
    float openY = 0.0f;   // ... at time 1001
    float slidePosition = 0.0f;
    int openTimeMs = 0;
    hxCWindow* background = nullptr;  // "HOGGUIBackground"
    hxCWindow* fadeElement = nullptr; // "GUI2PanelFade"
    hxIEntity* skillSource = nullptr; // the skill item of the running skill game
    int bonusScoreValue = 0;
    std::string bonusScoreParticle;
    std::string bonusTrailParticle;
    fncGUI2DropButtonAction dropAction{*this};
    std::vector<std::shared_ptr<hxIParticleSprite>> scoreParticles; // running score effects
};
