#pragma once
// One panel of the skill game's ring ("FlashingSkillPanel"): a lit and an unlit picture ("imageOn",
// "imageOff"), the skill item it awards ("itemIndex", from 1), the points it is worth ("scoreValue") and the
// particle effect shown when it is awarded ("scoreParticle").

#include <cstdint>
#include <memory>
#include <string>

#include "gui/hxIWindowElement.h"

class hxISprite;

class CFlashingSkillPanel : public hxIWindowElement {
  public:
    CFlashingSkillPanel(hxCWindow* parent, bool modal);
    ~CFlashingSkillPanel() override;
    static hxIWindowElement* Create(hxCWindow* parent, bool modal) {
        return new CFlashingSkillPanel(parent, modal);
    }

    // window
    void RemoveFromScene() override;
    void AddToScene() override;
    void SyncSprites() override;
    void MoveTo(const hxSPoint& point) override;
    void SetPosition(const hxSPoint& point) override;
    // Loads both pictures on the window's layer, then shows the unlit one.
    void ReadAttributes(const hxCAttributeSet& attributes) override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kTypeName; }

    // Shows the lit picture (on) or the unlit one.
    void SetLit(bool on);
    bool IsLit() const { return lit; }
    int GetItemIndex() const { return itemIndex; }
    int GetScoreValue() const { return scoreValue; }
    const std::string& GetScoreParticle() const { return scoreParticle; }
    const std::shared_ptr<hxISprite>& GetOnSprite() const { return onSprite; }
    const std::shared_ptr<hxISprite>& GetOffSprite() const { return offSprite; }

    static constexpr const char* kTypeName = "FlashingSkillPanel";

  private:
    std::shared_ptr<hxISprite> onSprite;  // the lit picture
    std::shared_ptr<hxISprite> offSprite; // the unlit picture
    int itemIndex = 0;                    // the skill item awarded (from 1)
    int scoreValue = 0;                   // points added when awarded
    std::string scoreParticle;            // particle file shown when awarded
    bool lit = false;
};
