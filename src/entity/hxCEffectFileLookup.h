#pragma once
// The file look-up at entity set-up: a layer gets an animation when an ".xml" file of its name lies in the
// scene's folder, and a particle effect when a ".lua" file does. Layer "ANM-clock" in "scenes/hall/" is
// animated from "scenes/hall/clock.xml"; "HDN-old clock" tries "scenes/hall/old_clock.xml".

#include <functional>
#include <string>
#include <vector>

class hxIEntity;

class hxCEffectFileLookup {
  public:
    using FileExistsFunction = std::function<bool(const std::string&)>;

    // The animation files to try for a layer, in order (one or two).
    static std::vector<std::string> AnimationCandidates(const std::string& name, const std::string& folder);
    // The particle script for a layer.
    static std::string ParticleCandidate(const std::string& name, const std::string& folder);

    // Both look-ups, animation first, on an entity being set up: a found file goes to the entity's
    // component (made inactive through the component factory when the entity has none).
    static void Apply(hxIEntity& entity, const std::string& name, const std::string& folder,
                      const FileExistsFunction& exists);

    // Gives the file to the entity's component of the class (made through the component factory when the
    // entity has none), makes it active, loads it and shows it (a lock's unlock animation and particles).
    // False when nothing could be loaded from the file.
    static bool Start(hxIEntity& entity, const char* className, const std::string& file);

    static constexpr const char* kAnimatingSpriteComponent = "hxCAnimatingSpriteComponent";
    static constexpr const char* kParticleComponent = "hxCParticleComponent";
};
