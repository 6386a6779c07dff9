// What every boss does alike: restarting its effects and charging the skill
// gauge on its bar.
#pragma once

#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"

namespace Quorbel {

class MergeHero;

/// Stops and clears a playing effect, then plays it from the start; none: nothing.
void RestartEffect(engine::ParticleSystem* effect);
inline void RestartEffect(const engine::Ref<engine::ParticleSystem>& effect) { RestartEffect(effect.Get()); }

/// While the boss lives and fights, its bar shows how far its next skill has charged.
void UpdateSkillGauge(MergeHero& boss);

}  // namespace Quorbel
