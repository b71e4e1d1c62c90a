#pragma once
// Small rules every mini-game kind shares: an entity's name, its picture, the sounds named by application
// settings, and starting a piece's sparkle or its animation.

#include <string>

#include "platform/hxIPlatform.h"

class hxIEntity;
class hxCSpriteComponent;
class hxISprite;

class hxCMiniGamePieces {
  public:
    // The entity's "name" attribute; empty without one.
    static std::string NameOf(const hxIEntity& entity);
    static hxCSpriteComponent* PictureOf(const hxIEntity& entity);
    // The picture's sprite, or none.
    static hxISprite* SpriteOf(const hxIEntity& entity);
    // The picture's current position ((0, 0) without a picture).
    static hxSPoint PositionOf(const hxIEntity& entity);
    // Plays the sound the application setting names, or the default.
    static void PlaySetting(const char* settingKey, const char* defaultSound);
    // When the entity has an animation that is not in the scene, it is made active and added to the scene;
    // true when it now shows (false without one, with one already showing, or with no file to show).
    static bool StartAnimation(hxIEntity& entity);
    // Starts the entity's sparkle, if it has one.
    static void StartSparkle(hxIEntity& entity);
    // Shows or hides the entity's picture (the sprite stays in the scene).
    static void SetPictureVisible(const hxIEntity& entity, bool visible);
};
