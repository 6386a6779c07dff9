#include "ui/bars/gold_bar.h"

#include <algorithm>
#include <string>

#include "battle/heroes/merge_hero.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/hud_kit.h"

namespace Quorbel {

void GoldBar::Init(MergeHero& owner) { mergeHero = &owner; }

MergeHero* GoldBar::Hero() const { return mergeHero.Get(); }

void GoldBar::UpdatePosition(float x, float y) {
  if (!rect) rect = Get<engine::ui::RectTransform>();
  if (rect) rect->anchoredPosition = {x, y};
}

void GoldBar::ShowGold(int value) {
  if (goldText) goldText->SetText("+" + std::to_string(value) + "<sprite=0>");
  if (auto* rise = anim.Get()) {
    rise->Stop();
    rise->Play();
  }
  SetShown(&Owner(), true);
}

void GoldBar::ActionEndAnim() {
  SetShown(&Owner(), false);
  // The hero drops it from its labels and hands it back to the HUD's pool.
  if (MergeHero* hero = mergeHero.Get()) hero->DeactiveGoldBar(*this);
}

void GoldText::Play() {
  time = 0;
  playing = true;
  Pose();
}

void GoldText::ActionEndAnim() {
  if (GoldBar* bar = goldBar.Get()) bar->ActionEndAnim();
}

void GoldText::Update(float dt) {
  if (!playing) return;
  time += dt;
  if (time >= kLife) {
    time = kLife;
    playing = false;
    Pose();
    ActionEndAnim();
    return;
  }
  Pose();
}

void GoldText::Pose() {
  auto* rect = Get<engine::ui::RectTransform>();
  if (rect) rect->anchoredPosition = {0, kRise * time / kLife};
  // A quick overshoot, then the label settles at its size.
  const float pop = std::clamp(time / kPopTime, 0.0f, 1.0f);
  const float scale =
      pop < 1 ? kPopScale * pop : 1.0f + (kPopScale - 1.0f) * std::max(0.0f, 1.0f - (time - kPopTime) * 8);
  transform().localScale = glm::vec3(std::max(scale, 0.01f), std::max(scale, 0.01f), 1.0f);
  auto* group = Get<engine::ui::CanvasGroup>();
  if (group) group->alpha = time <= kFadeFrom ? 1.0f : std::max(0.0f, 1.0f - (time - kFadeFrom) / (kLife - kFadeFrom));
}

}  // namespace Quorbel
