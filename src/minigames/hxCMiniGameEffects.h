#pragma once
// Where the mini-games get their effects: the sparkle particle effect of a solved piece and the animated
// markers of spot the difference (circle and cross). The application installs makers of the platform's
// particle and animating sprites here (a test its own). Without a sparkle maker a sparkle ends as soon as it
// starts; a marker that no maker gives is the still picture beside its animation file (".png" for ".xml").

#include <functional>
#include <memory>
#include <string>

#include "platform/hxIPlatform.h"

class hxISpriteBase;

class hxCMiniGameEffects {
  public:
    // A running particle effect.
    class Sparkle {
      public:
        virtual ~Sparkle() = default;
        virtual void Restart() = 0;
        virtual bool IsFinished() = 0;
        virtual hxISpriteBase& GetSprite() = 0;
    };
    // An animated marker.
    class Marker {
      public:
        virtual ~Marker() = default;
        // Plays its animation from the beginning.
        virtual void Restart() = 0;
        virtual hxISpriteBase& GetSprite() = 0;
    };

    using SparkleMaker = std::function<std::shared_ptr<Sparkle>(const std::string& effectFile)>;
    using MarkerMaker = std::function<std::shared_ptr<Marker>(const std::string& animationFile)>;

    // A new sparkle from an effect script, or none (no maker, or the script cannot be loaded).
    static std::shared_ptr<Sparkle> MakeSparkle(const std::string& effectFile);
    // A new marker from an animation file: the maker's, else the still picture beside it, else none.
    static std::shared_ptr<Marker> MakeMarker(const std::string& animationFile);
    // Installs the makers; an empty function restores the stand-in.
    static void SetSparkleMaker(SparkleMaker maker);
    static void SetMarkerMaker(MarkerMaker maker);

    // The effect every piece sparkles with.
    static constexpr const char* kSparkleEffect = "particles/sparkle.lua";
    // The layer sparkles are drawn on.
    static constexpr int kSparkleLayer = 4;
    // Markers are drawn above the pieces and their sparkles.
    static constexpr int kMarkerLayer = 5;
};
