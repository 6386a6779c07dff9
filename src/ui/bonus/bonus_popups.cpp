/*
 * Chooses between a boss's portrait and a skull when a warning opens, keeps an unseen button over
 * the flying fairy, and turns wing and tail bones. The warning works from its popup's show signal,
 * while the other two run each frame. The fairy is looked up anew for each placing and each tap,
 * so no pointer to it outlives a call.
 */
#include "ui/bonus/bonus_popups.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "battle/bonus/fairy.h"
#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"
#include "core/gold_math.h"
#include "core/hub/game_master.h"
#include "core/profile/user_profile.h"
#include "engine/scene/game_object.h"
#include "engine/scene/skeleton.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/views/popup.h"
#include "framework/sound/sound_names.h"
#include "services/analytics/analytics.h"
#include "ui/hud_kit.h"
#include "ui/rewards/reward_portraits.h"

namespace Quorbel {

// ---- the boss warning ------------------------------------------------------------------

void BossAppear::SetBossName(const std::string& name) {
  if (engine::ui::Text* label = bossName.Get()) label->SetText(name);
}

void BossAppear::OnStartLoadView() {
  // This comes before the portrait check because the bonus warning's template sets no portrait and
  // would otherwise return without the effect.
  if (GameMaster* hub = GameMaster::Instance(GetWorld())) hub->TriggerBossFX();
  engine::ui::Image* picture = portrait.Get();
  if (!picture) return;
  std::optional<engine::Sprite> face;
  for (const MergeHero* hero : GetWorld().FindObjectsOfType<MergeHero>())
    if (hero->IsBoss() && hero->Side() == FactionSide::ENEMY_SIDE) {
      face = HeroSprite(GetWorld(), hero->ID());
      break;
    }
  if (face) picture->SetSprite(*face);
  SetShown(&picture->Owner(), face.has_value());
  SetShown(skull.Get(), !face);
}

// ---- the fairy's tap -------------------------------------------------------------------------

void FairyTapTarget::LateUpdate(float) {
  engine::World& world = GetWorld();
  Level* level = world.FindObjectOfType<Level>();
  Fairy* fairy = level ? level->fairy.Get() : nullptr;
  const bool flying = fairy && fairy->IsInitialized() && fairy->IsShown();
  // Stays empty unless the fairy is set up and shown, and an empty position hides the button. This
  // component sits on the button's parent, so it keeps running and can show the button again.
  std::optional<glm::vec2> at;
  if (flying) at = level->GetUIPosition(fairy->BodyPosition());
  SetShown(button, at.has_value());
  if (!at) return;
  if (auto* rect = button ? button->Get<engine::ui::RectTransform>() : nullptr) rect->anchoredPosition = *at;
}

void FairyTapTarget::Tap() {
  Level* level = GetWorld().FindObjectOfType<Level>();
  if (Fairy* fairy = level ? level->fairy.Get() : nullptr) fairy->Tap();
}

// ---- wings -----------------------------------------------------------------------------------

void WingFlap::Update(float) {
  auto* skeleton = Owner().Get<engine::Skeleton>();
  if (!skeleton) return;
  // The names are looked up once, even if a bone is missing; turn skips an index that is out of
  // range.
  if (!found) {
    wingR = skeleton->Find("wing_r");
    wingL = skeleton->Find("wing_l");
    tail = skeleton->Find("tail");
    found = true;
  }
  time += GetWorld().time.unscaledDeltaTime;
  const float beat = std::sin(2 * std::numbers::pi_v<float> * (time / period + phase));
  auto turn = [&](int bone, glm::vec3 axis, float degrees) {
    if (bone < 0 || bone >= static_cast<int>(skeleton->local.size())) return;
    // Built from the rest pose each time, not from the current rotation, so the angles cannot add
    // up over the frames.
    skeleton->local[bone].rotation = skeleton->bones[bone].rest.rotation * glm::angleAxis(glm::radians(degrees), axis);
  };
  // The wings beat up and down together; the tail sways at half the beat.
  turn(wingR, {0, 0, 1}, amplitude * beat);
  turn(wingL, {0, 0, 1}, -amplitude * beat);
  // With the default period of 0.42 s the tail takes 0.84 s for one full sway, 14 degrees either
  // way.
  const float sway = std::sin(std::numbers::pi_v<float> * (time / period + phase));
  turn(tail, {0, 1, 0}, 14 * sway);
}

}  // namespace Quorbel
