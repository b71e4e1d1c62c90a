#pragma once
// The floating score over a collected item: one particle effect per action, reused, so a second award
// restarts the effect at the new place.

#include <functional>
#include <memory>
#include <string>

class hxIEntity;
class hxIParticleSprite;

namespace CScoreEffect {
inline constexpr int kLayer = 4;
// The effect from file, on layer 4 (none when effects cannot be made, as in tests).
std::shared_ptr<hxIParticleSprite> Make(const std::string& file);
// Puts the effect into the GUI scene when it is not there, moves its emitter to the entity's picture and
// restarts it.
void ShowAt(const std::shared_ptr<hxIParticleSprite>& effect, const hxIEntity& entity);
// Tests make no effects.
void SetEnabled(bool on);
// Tests make their own effects; an empty maker restores the platform's.
using Maker = std::function<std::shared_ptr<hxIParticleSprite>(const std::string& file)>;
void SetMaker(Maker maker);
} // namespace CScoreEffect
