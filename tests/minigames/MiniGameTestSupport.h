#pragma once
// A scene of mini-game pieces without a screen: the GUI fixture's window manager and fake sprites, the
// framework's factories, an entity manager filled by layer name, and sparkles and markers the test drives.

#include <memory>
#include <string>
#include <vector>

#include "core/hxCAttributeSet.h"
#include "entity/EntityTestSupport.h"
#include "entity/FncForEachComponent.h"
#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"
#include "gui/GuiTestSupport.h"
#include "hog/hxCAnimatingSpriteComponent.h"
#include "minigames/hxCMiniGameEffects.h"
#include "minigames/hxCMinigameSparkleComponent.h"
#include "play/hxCEntityManager.h"
#include "play/hxCMiniGameController.h"
#include "play/hxCRoundEndSequence.h"

namespace minigametest {

// A sparkle that finishes when the test says so.
class FakeSparkle : public hxCMiniGameEffects::Sparkle {
  public:
    FakeSparkle() : sprite("particles/sparkle.lua", 10, 10, 0) {}
    void Restart() override {
        ++restarts;
        finished = false;
    }
    bool IsFinished() override { return finished; }
    hxISpriteBase& GetSprite() override { return sprite; }
    guitest::FakeSprite sprite;
    bool finished = false;
    int restarts = 0;
};

// A marker that counts its restarts.
class FakeMarker : public hxCMiniGameEffects::Marker {
  public:
    explicit FakeMarker(const std::string& file) : sprite(file, 40, 40, 0) {}
    void Restart() override { ++restarts; }
    hxISpriteBase& GetSprite() override { return sprite; }
    guitest::FakeSprite sprite;
    int restarts = 0;
};

// A piece's picture: the fake GUI sprite, hit-tested as a box.
class PieceSprite : public guitest::FakeSprite {
  public:
    PieceSprite(const std::string& path, int width, int height)
        : guitest::FakeSprite(path, width, height, 0) {}
    bool HitTest(hxSPoint point, int) override { return Contains(point); }
};

// A piece's animation, as one made from an ".xml" file beside the scene: it counts its restarts.
class FakeAnimation : public guitest::FakeEffectSprite<hxIAnimatingSprite> {
  public:
    int GetFrame() override { return 0; }
    bool IsAnimating() override { return inScene; }
    bool HasMainAnimation() override { return true; }
    void Restart() override { ++restarts; }
    void ZoomFrom(float, int, int) override {}
    int restarts = 0;
};

// The animation component the scene set-up gives a layer with an ".xml" file beside it; inactive until
// something starts it. Made with no animation, it stands for a layer whose file could not be read.
class PieceAnimation : public hxCAnimatingSpriteComponent {
  public:
    PieceAnimation(hxIEntity* owner, std::shared_ptr<FakeAnimation> animation)
        : hxCAnimatingSpriteComponent(owner) {
        shown = std::move(animation);
    }
    void Init() override {}
};

class MiniGameTest : public guitest::GuiTest {
  protected:
    void SetUp() override {
        guitest::GuiTest::SetUp();
        entities = std::make_unique<EntityTestEnvironment>();
        hxCMiniGameEffects::SetSparkleMaker([this](const std::string&) {
            auto sparkle = std::make_shared<FakeSparkle>();
            sparkles.push_back(sparkle);
            return sparkle;
        });
        hxCMiniGameEffects::SetMarkerMaker([this](const std::string& file) {
            auto marker = std::make_shared<FakeMarker>(file);
            markers.push_back(marker);
            return marker;
        });
    }
    void TearDown() override {
        scene.reset();
        hxCMiniGameEffects::SetSparkleMaker(nullptr);
        hxCMiniGameEffects::SetMarkerMaker(nullptr);
        entities.reset();
        guitest::GuiTest::TearDown();
    }

    // The manager is made on first use, after the test has set its parameters.
    hxCEntityManager& Manager() {
        if (!scene) {
            scene = std::make_unique<hxCEntityManager>("scenes/jig_test/jig_test.txt", parameters, 1);
            scene->SetRoundEndSequence(
                std::make_unique<hxCRoundEndSequence>(*scene, scene->GetMiniGameController()));
        }
        return *scene;
    }
    hxCRoundEndSequence& RoundEnd() {
        return *static_cast<hxCRoundEndSequence*>(Manager().GetRoundEndSequence());
    }
    hxCMiniGameController& Controller() { return Manager().GetMiniGameController(); }

    // A layer of the scene with a width x height picture centred at (x, y), in the scene's picture.
    hxIEntity* Add(const std::string& layerName, int x, int y, int group = 0, int width = 100,
                   int height = 100) {
        hxIEntity* entity = Manager().CreateEntityInGroup(layerName, group, "");
        if (entity == nullptr)
            return nullptr;
        auto* picture = entity->GetComponent<hxCSpriteComponent>();
        picture->SetSprite(std::make_shared<PieceSprite>(layerName, width, height));
        picture->SetScenePosition(x, y);
        picture->SetPosition(x, y);
        picture->AddToScene();
        Manager().SetUpEntity(layerName, "");
        return entity;
    }
    // InitLua on every entity, then the controller's set-up of every group.
    void StartLevel(bool restoring = false) {
        FncComponentInitLua initLua(parameters);
        if (!restoring)
            Manager().ForEachEntityComponent(initLua);
        Controller().ReadOptions(parameters);
        Controller().SetUpAll(restoring);
    }
    // After a restore: every entity gets a fresh 100 x 100 picture (the scene loader's part).
    void GivePictures() {
        for (const hxCSceneGroup& group : Manager().GetGroups())
            for (const auto& entity : group.entities)
                entity->GetComponent<hxCSpriteComponent>()->SetSprite(
                    std::make_shared<PieceSprite>("", 100, 100));
    }
    // The scene saved and loaded into a new manager, as a restart does: every entity gets a fresh picture
    // and, with postLoad, every component its PostLoad.
    void SaveAndReload(bool postLoad) {
        hxCSaveText saved;
        Manager().Save(saved);
        scene.reset();
        hxCSaveText text(saved.GetText());
        Manager().Load(text);
        GivePictures();
        if (postLoad) {
            FncComponentPostLoad postLoadAll;
            Manager().ForEachEntityComponent(postLoadAll);
        }
    }
    // Gives the entity an animation component: with an animation (returned), or, without, one whose file
    // could not be read (none returned).
    std::shared_ptr<FakeAnimation> GiveAnimation(hxIEntity* entity, bool withAnimation = true) {
        auto animation = withAnimation ? std::make_shared<FakeAnimation>() : nullptr;
        entity->StoreComponent(std::make_unique<PieceAnimation>(entity, animation));
        return animation;
    }
    static hxCAnimatingSpriteComponent& AnimationOf(hxIEntity* entity) {
        return *entity->GetComponent<hxCAnimatingSpriteComponent>();
    }
    static bool IsSparkling(hxIEntity* entity) {
        auto* sparkle = entity->GetComponent<hxCMinigameSparkleComponent>();
        return sparkle != nullptr && sparkle->IsSparkling();
    }
    static guitest::FakeSprite& SpriteOf(hxIEntity* entity) {
        return *static_cast<guitest::FakeSprite*>(
            entity->GetComponent<hxCSpriteComponent>()->GetSprite().get());
    }
    static hxSPoint At(hxIEntity* entity) {
        return entity->GetComponent<hxCSpriteComponent>()->GetPosition();
    }

    hxCAttributeSet parameters;
    std::unique_ptr<EntityTestEnvironment> entities;
    std::unique_ptr<hxCEntityManager> scene; // the entity manager
    std::vector<std::shared_ptr<FakeSparkle>> sparkles;
    std::vector<std::shared_ptr<FakeMarker>> markers;
};

} // namespace minigametest
