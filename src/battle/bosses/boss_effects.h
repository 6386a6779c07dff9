// What every boss does alike: restarting its effects, sounding its rage and
// skills, and charging the skill gauge on its bar.
#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"

namespace Quorbel {

class MergeHero;

/// Stops and clears a playing effect, then plays it from the start; none: nothing.
void RestartEffect(engine::ParticleSystem* effect);
inline void RestartEffect(const engine::Ref<engine::ParticleSystem>& effect) { RestartEffect(effect.Get()); }

/// Lets a playing effect's particles run out; none: nothing.
void StopEmitting(const engine::Ref<engine::ParticleSystem>& effect);

/// The bosses' sounds in the effects' sound set: one for every rage, one for each kind of skill.
inline constexpr std::string_view kRageSound = "boss_rage";
inline constexpr std::string_view kBlastSound = "boss_slam";
inline constexpr std::string_view kVolleySound = "boss_volley";
inline constexpr std::string_view kSummonSound = "boss_summon";
inline constexpr std::string_view kFlameSound = "boss_flame";

/// Plays one of the bosses' sounds; without the sound service, nothing.
void PlayBossSound(std::string_view name);

/// While the boss lives and fights, its bar shows how far its next skill has charged.
void UpdateSkillGauge(MergeHero& boss);

}  // namespace Quorbel
