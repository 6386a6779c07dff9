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
  if (goldText) goldText->SetText(std::to_string(value) + "<sprite=0>");
  if (auto* rise = anim.Get()) {
    rise->Stop();
    // The first lane free of this hero's other rising labels; the oldest one's when all are taken.
    bool taken[GoldText::kLanes] = {};
    int oldestLane = 0;
    float oldest = -1;
    for (const GoldBar* other : GetWorld().FindObjectsOfType<GoldBar>()) {
      const GoldText* theirs = other->anim.Get();
      if (other == this || !theirs || !theirs->IsPlaying() || other->mergeHero.Get() != mergeHero.Get()) continue;
      taken[theirs->Lane()] = true;
      if (theirs->Time() > oldest) {
        oldest = theirs->Time();
        oldestLane = theirs->Lane();
      }
    }
    int lane = 0;
    while (lane < GoldText::kLanes && taken[lane]) ++lane;
    rise->Play(lane < GoldText::kLanes ? lane : oldestLane);
  }
  SetShown(&Owner(), true);
}

void GoldBar::ActionEndAnim() {
  SetShown(&Owner(), false);
  // The hero drops it from its labels and hands it back to the HUD's pool.
  if (MergeHero* hero = mergeHero.Get()) hero->DeactiveGoldBar(*this);
}

glm::vec2 GoldText::LaneOffset(int lane) {
  // A label's width to either side, and a little higher, so that the numbers never cover one another.
  constexpr glm::vec2 kLaneOffsets[kLanes] = {{0, 0}, {130, 48}, {-130, 48}};
  return kLaneOffsets[std::clamp(lane, 0, kLanes - 1)];
}

void GoldText::Play(int laneIndex) {
  time = 0;
  playing = true;
  lane = laneIndex;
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
  if (rect) rect->anchoredPosition = LaneOffset(lane) + glm::vec2(0, kRise * time / kLife);
  // A quick overshoot, then the label settles at its size.
  const float pop = std::clamp(time / kPopTime, 0.0f, 1.0f);
  const float scale =
      pop < 1 ? kPopScale * pop : 1.0f + (kPopScale - 1.0f) * std::max(0.0f, 1.0f - (time - kPopTime) * 8);
  transform().localScale = glm::vec3(std::max(scale, 0.01f), std::max(scale, 0.01f), 1.0f);
  auto* group = Get<engine::ui::CanvasGroup>();
  if (group) group->alpha = time <= kFadeFrom ? 1.0f : std::max(0.0f, 1.0f - (time - kFadeFrom) / (kLife - kFadeFrom));
}

}  // namespace Quorbel
