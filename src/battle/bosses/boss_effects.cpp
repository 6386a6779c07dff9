/*
 * Helpers shared by the bosses, each doing nothing when its effect, level, countdown or bar is
 * absent.
 */
#include "battle/bosses/boss_effects.h"

#include "battle/bosses/skill_count_down.h"
#include "battle/heroes/hero_bars.h"
#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"
#include "framework/sound/sound_helper.h"

namespace Quorbel {

void RestartEffect(engine::ParticleSystem* effect) {
  if (!effect) return;
  // Clearing removes the particles of the previous run, so that a quick second start does not
  // overlay the first.
  if (effect->IsPlaying()) effect->Stop(engine::ParticleStop::Clear);
  effect->Play();
}

void StopEmitting(const engine::Ref<engine::ParticleSystem>& effect) {
  if (engine::ParticleSystem* playing = effect.Get(); playing && playing->IsPlaying())
    playing->Stop(engine::ParticleStop::StopEmitting);
}

void PlayBossSound(std::string_view name) { Tervalo::GameFramework::PlaySfx(name); }

void UpdateSkillGauge(MergeHero& boss) {
  const Level* owner = boss.GetLevel();
  // The countdown is tested here because the next line reads through it.
  if (boss.IsDead() || !owner || !owner->IsFighting() || !boss.CountDown() || !boss.IsBoss()) return;
  if (HeroHPBar* bar = boss.HPBar()) bar->SetSkillProgress(boss.CountDown()->GetProgress());
}

}  // namespace Quorbel
