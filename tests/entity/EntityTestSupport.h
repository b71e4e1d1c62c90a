#pragma once
// Shared test doubles for the entity tests: a sprite that records what is done to it, stand-ins for
// components of other subsystems, and an environment that installs the factories in the core registry.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/hxCoreRegistry.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCHOGEntityFactory.h"
#include "entity/hxIMouseOverComponent.h"
#include "entity/hxTypeHash.h"
#include "hog/hxCActTriggerComponent.h"
#include "hog/hxCJournalTaskComponent.h"
#include "platform/hxISprite.h"
#include "play/hxCHOGComponentFactory.h"

// A sprite with a box of its own size around its position; HitTest answers inside the box.
class FakeSprite : public hxISprite {
  public:
    FakeSprite(int width = 100, int height = 100) : width(width), height(height) {}

    void SetScale(float) override {}
    int GetHeight() override { return height; }
    int GetWidth() override { return width; }
    int GetLayer() override { return 0; }
    void SetLayer(int) override {}
    void SetPosition(hxSPoint point) override { position = point; }
    hxSPoint GetPosition() override { return position; }
    void SetColour(const std::shared_ptr<hxIColour>&) override {}
    void SetVisible(bool shown) override { visible = shown; }
    bool IsVisible() override { return visible; }
    bool IsInScene() override { return inScene; }
    void RemoveFromScene() override { inScene = false; }
    void AddToGuiScene() override {
        // The scene keeps the place of a sprite already in it; a new one goes on top of its layer.
        if (!inScene)
            addedAt = ++AddClock();
        inScene = true;
        ++timesAdded;
    }
    // Whether this sprite is drawn over other, both in the scene: the higher layer, or within one layer the
    // sprite added later.
    bool IsDrawnOver(const FakeSprite& other, int layer, int otherLayer) const {
        return layer != otherLayer ? layer > otherLayer : addedAt > other.addedAt;
    }
    // Counts additions to the scene over every fake sprite.
    static int& AddClock() {
        static int clock = 0;
        return clock;
    }
    void Update(int) override {}
    void DrawNow() override {}
    bool Overlaps(const std::shared_ptr<hxISprite>&) override { return false; }
    void CopyFrom(const std::shared_ptr<hxISprite>& other) override {}
    void SetDrawMode(bool) override {}
    void SetRotation(float radians) override { rotation = radians; }
    void SetImage(const std::string& path) override {}
    void Create(const std::string& path, int layer, int) override {}
    bool HitTest(hxSPoint point, int threshold) override {
        int left = position.x - width / 2;
        int top = position.y - height / 2;
        return point.x >= left && point.x < left + width && point.y >= top && point.y < top + height &&
               alpha >= threshold;
    }

    int width;
    int height;
    int alpha = 255; // every pixel's alpha
    hxSPoint position;
    bool inScene = false;
    bool visible = true;
    int timesAdded = 0;
    int addedAt = 0; // when it last joined the scene (AddClock)
    float rotation = 0.0f;
};

// A component of another subsystem, stood in for by its type id: it counts Init calls.
template <const char* Name> class StandInComponent : public hxIComponent {
  public:
    static constexpr const char* kTypeName = Name;
    static uint32_t TypeId() { return HashTypeName(Name); }
    using hxIComponent::hxIComponent;
    void Init() override { ++initCount; }
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override {
        return std::make_unique<StandInComponent>(newOwner);
    }
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return Name; }
    int initCount = 0;
};

// A pointer-reactive component that uses the shared IsMouseOver and accepts every point.
class ClickableComponent : public hxIMouseOverComponent {
  public:
    static constexpr const char* kTypeName = "ClickableComponent";
    static uint32_t TypeId() { return HashTypeName(kTypeName); }
    using hxIMouseOverComponent::hxIMouseOverComponent;
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override {
        return std::make_unique<ClickableComponent>(newOwner);
    }
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }
};

// The framework's factories plus the stand-ins, installed in the core registry for one test.
class EntityTestEnvironment {
  public:
    // withSprites false leaves the sprite component unregistered, so entities get no picture.
    explicit EntityTestEnvironment(bool withSprites = true) {
        testing::internal::CaptureStdout(); // the registration trace
        if (withSprites)
            componentFactory.RegisterAll();
        else
            componentFactory.Register<hxCAttributeComponent>();
        componentFactory.Register<hxCJournalTaskComponent>();
        componentFactory.Register<hxCActTriggerComponent>();
        componentFactory.Register<ClickableComponent>();
        testing::internal::GetCapturedStdout();
        previousComponentFactory = hxGetCore().componentFactory.Take();
        previousEntityFactory = hxGetCore().entityFactory.Take();
        hxGetCore().componentFactory.Set(&componentFactory);
        hxGetCore().entityFactory.Set(&entityFactory);
    }
    ~EntityTestEnvironment() {
        hxGetCore().componentFactory.Set(previousComponentFactory);
        hxGetCore().entityFactory.Set(previousEntityFactory);
    }

    hxCHOGComponentFactory componentFactory;
    hxCHOGEntityFactory entityFactory;

  private:
    hxIComponentFactory* previousComponentFactory = nullptr;
    hxCHOGEntityFactory* previousEntityFactory = nullptr;
};
