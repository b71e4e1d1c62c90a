#pragma once
// The sparkle of a mini-game piece: a particle effect started over the piece when it is solved and by the
// round-end sweep, taken out of the scene once it has finished.

#include <memory>

#include "entity/hxIComponent.h"
#include "entity/hxTypeHash.h"
#include "minigames/hxCMiniGameEffects.h"

class hxCMinigameSparkleComponent : public hxIComponent {
  public:
    static constexpr const char* kTypeName = "hxCMinigameSparkleComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    enum State { kIdle = 0, kSparkling = 1, kFinished = 2 };

    explicit hxCMinigameSparkleComponent(hxIEntity* owner) : hxIComponent(owner) {}
    // Takes a running sparkle out of the scene.
    ~hxCMinigameSparkleComponent() override;

    // component slots
    // A finished sparkle leaves the scene and is released.
    void Update(uint32_t elapsedMs) override;
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // sparkling
    // Restarts the sparkle (made on first use, layer 4) at the piece's position and adds it to the scene.
    void StartSparkle(const std::string& effectFile = hxCMiniGameEffects::kSparkleEffect);
    // Takes a sparkle out of the scene and releases it; the state is left as it is.
    void RemoveSparkle();
    int GetState() const { return state; }
    void SetState(int newState) { state = newState; }
    bool IsSparkling() const { return state == kSparkling; }

  private:
    std::shared_ptr<hxCMiniGameEffects::Sparkle> sparkle; // none until first started
    int state = kIdle;
};
