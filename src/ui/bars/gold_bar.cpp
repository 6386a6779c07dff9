#include "ui/bars/gold_bar.h"

#include <algorithm>
#include <string>

#include "battle/heroes/merge_hero.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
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
  auto* rise = anim.Get();
  // One label a hero: while one of this hero's labels still shows, it sums
  // the new payment and pops again, and this one stays unseen for its life
  // before going back as every label does. A heap of numbers reads as none.
  if (rise && mergeHero) {
    GoldBar* showing = nullptr;
    GetWorld().ForEachObjectOfType<GoldBar>([&](GoldBar& other) {
      const GoldText* theirs = other.anim.Get();
      if (&other == this || !theirs || !theirs->IsShowing() || other.mergeHero.Get() != mergeHero.Get()) return true;
      showing = &other;
      return false;
    });
    if (showing) {
      showing->Add(value);
      showing->anim->Play();
      rise->Stop();
      rise->Play(/*unseen=*/true);
      SetShown(&Owner(), true);
      return;
    }
  }
  total = 0;
  Add(value);
  if (rise) {
    rise->Stop();
    rise->Play();
  }
  SetShown(&Owner(), true);
}

void GoldBar::Add(int value) {
  total += value;
  if (goldText) goldText->SetText(std::to_string(total) + "<sprite=0>");
}

void GoldBar::ActionEndAnim() {
  SetShown(&Owner(), false);
  // The hero drops it from its labels and hands it back to the HUD's pool.
  if (MergeHero* hero = mergeHero.Get()) hero->DeactiveGoldBar(*this);
}

void GoldText::Play(bool unseen) {
  time = 0;
  playing = true;
  hidden = unseen;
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
  if (rect) rect->anchoredPosition = glm::vec2(0, kRise * time / kLife);
  // A quick overshoot, then the label settles at its size.
  const float pop = std::clamp(time / kPopTime, 0.0f, 1.0f);
  const float scale =
      pop < 1 ? kPopScale * pop : 1.0f + (kPopScale - 1.0f) * std::max(0.0f, 1.0f - (time - kPopTime) * 8);
  transform().localScale = glm::vec3(std::max(scale, 0.01f), std::max(scale, 0.01f), 1.0f);
  auto* group = Get<engine::ui::CanvasGroup>();
  if (group && hidden)
    group->alpha = 0;
  else if (group)
    group->alpha = time <= kFadeFrom ? 1.0f : std::max(0.0f, 1.0f - (time - kFadeFrom) / (kLife - kFadeFrom));
}

}  // namespace Quorbel
