#pragma once
// The picture of an entity: a sprite placed at the layer's position, able to turn smoothly towards a target
// angle.

#include <memory>
#include <string>

#include "entity/hxISceneComponent.h"
#include "entity/hxTypeHash.h"
#include "platform/hxIPlatform.h"

class hxISprite;

class hxCSpriteComponent : public hxISceneComponent {
  public:
    static constexpr const char* kTypeName = "hxCSpriteComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }
    // One full turn per second, the speed the rotate mini-game uses.
    static constexpr float kFullTurnPerSecondRadPerMs = 0.0062831854f;

    explicit hxCSpriteComponent(hxIEntity* owner) : hxISceneComponent(owner) {}

    // component slots
    // Turns the sprite towards the target angle.
    void Update(uint32_t elapsedMs) override;
    // The current position as a pair ("0,0" without a sprite).
    void Save(hxCSaveText& text) override;
    // Reads the pair into the loaded position (text that is not a number gives 0).
    void Load(hxCSaveText& text) override;
    // Moves the sprite to the loaded position (nothing without a sprite).
    void PostLoad() override;
    // A copy with a new sprite copied from this one and the scene position; every other field zero.
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // scene slots
    bool IsInScene() override;
    void RemoveFromScene() override;
    void AddToScene() override;

    // picture
    // Replaces the sprite by a new one showing the image file (with its hit mask) on layer 0.
    void SetImage(const std::string& path);
    // Loads the hit mask and the image into the existing sprite through the texture manager.
    void SetImageWithTexture(const std::string& path);
    const std::shared_ptr<hxISprite>& GetSprite() const { return sprite; }
    // The picture's file as last given to SetImage or SetImageWithTexture (empty before).
    const std::string& GetImagePath() const { return imagePath; }
    void SetSprite(std::shared_ptr<hxISprite> newSprite) { sprite = std::move(newSprite); }

    // position
    // Current position := (x, y); the sprite is moved there.
    void SetPosition(int x, int y);
    void SetScenePosition(int x, int y) { scenePosition = {x, y}; }
    const hxSPoint& GetPosition() const { return currentPosition; }
    const hxSPoint& GetScenePosition() const { return scenePosition; }
    const hxSPoint& GetLoadedPosition() const { return loadedPosition; }

    // turning
    // Sets the target and chooses the shorter way round.
    void SetTargetAngle(float target);
    // Sets angle and target at once and gives the angle to the sprite.
    void SetAngle(float newAngle);
    void SetTurnSpeed(float radPerMs) { turnSpeedRadPerMs = radPerMs; }
    float GetAngle() const { return angle; }
    float GetTargetAngle() const { return targetAngle; }
    float GetTurnDirection() const { return turnDirection; }

  private:
    std::shared_ptr<hxISprite> sprite; // the picture; may be empty
    std::string imagePath;             // the picture's file, for development views
    hxSPoint scenePosition;            // the position the scene description gave the layer, screen pixels
    hxSPoint loadedPosition;           // the position read from the save text, screen pixels
    hxSPoint currentPosition;          // the position last given to the sprite, screen pixels
    float angle = 0.0f;                // radians, kept in [0, 2*pi)
    float targetAngle = 0.0f;          // radians
    float turnDirection = 0.0f;        // +1 or -1
    float turnSpeedRadPerMs = 0.0f;    // radians per millisecond
};
