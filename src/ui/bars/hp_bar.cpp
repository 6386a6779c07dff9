/*
 * Drives a health bar and its level badge, and for the boss bar also a name and a skill gauge. The
 * bar and the level group take turns: showing one hides the other. Badge pictures load in a
 * coroutine, and the loads are numbered so that only the newest one applies its pictures.
 */
#include "ui/bars/hp_bar.h"

#include <algorithm>
#include <array>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/hud_kit.h"

namespace Quorbel {

namespace {

constexpr const char* kBadgeSuffix = "_bg";

// Badge faces along a chain: cool and plain at the bottom, warm and rich at the top.
constexpr std::array<glm::vec4, 12> kRankColours{{
    {0.72f, 0.86f, 1.00f, 1},  // 1
    {0.55f, 0.90f, 0.55f, 1},  // 2
    {0.35f, 0.80f, 0.95f, 1},  // 3
    {0.45f, 0.60f, 1.00f, 1},  // 4
    {0.70f, 0.50f, 1.00f, 1},  // 5
    {0.95f, 0.50f, 0.95f, 1},  // 6
    {1.00f, 0.50f, 0.60f, 1},  // 7
    {1.00f, 0.40f, 0.35f, 1},  // 8
    {1.00f, 0.60f, 0.25f, 1},  // 9
    {1.00f, 0.78f, 0.20f, 1},  // 10
    {1.00f, 0.90f, 0.30f, 1},  // 11
    {1.00f, 0.97f, 0.55f, 1},  // 12
}};

}  // namespace

glm::vec4 HPBar::RankColour(int rank) {
  // Ranks outside the table take its ends: 0 becomes 1 and gives index 0, 15 becomes 12 and gives
  // index 11.
  const int index = std::clamp(rank, 1, static_cast<int>(kRankColours.size())) - 1;
  return kRankColours[static_cast<size_t>(index)];
}

engine::ui::RectTransform* HPBar::Rect() {
  if (!rect) rect = Get<engine::ui::RectTransform>();
  return rect.Get();
}

void HPBar::SetLevel(int value) {
  if (level) level->SetText(std::to_string(value));
  if (levelBG) levelBG->colour = RankColour(value);
}

void HPBar::SetGroup(const std::string& groupID) {
  if (!levelBG) return;
  Run(LoadGroup(groupID));
}

engine::Task<> HPBar::LoadGroup(std::string groupID) {
  // Numbers this load. If `SetGroup` is called again during the waits, `groupLoads` goes from 1 to
  // 2, and the first load, still holding 1, leaves without setting a picture.
  const int load = ++groupLoads;
  SetShown(&levelBG->Owner(), false);
  const engine::Sprite* face = co_await LoadIcon(GetWorld(), groupID + kBadgeSuffix);
  const engine::Sprite* icon = co_await LoadIcon(GetWorld(), groupID);
  // The badge may also have gone during the waits, so it is tested again before use.
  if (load != groupLoads || !levelBG) co_return;
  if (face) levelBG->SetSprite(*face);
  if (icon && unitIcon) unitIcon->SetSprite(*icon);
  // Reached even if a picture was not found, so the badge can return with its former one; while
  // the bar is active it stays hidden.
  if (!barObject || !barObject->ActiveSelf()) SetShown(&levelBG->Owner(), true);
}

void HPBar::SetActiveBar(bool show) {
  SetShown(barObject, show);
  SetShown(levelGroup, !show);
}

void HPBar::ShowUnitIcon(bool show) { SetShown(unitGroup, show); }

void HPBar::UpdatePosition(float x, float y) {
  if (auto* r = Rect()) r->anchoredPosition = {x, y};
}

void HPBar::SetProgress(float value) {
  if (hpBar) hpBar->fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void BossHPBar::SetName(const std::string& name) {
  if (Name) Name->SetText(name);
}

void BossHPBar::SetActiveSkill(bool show) { SetShown(skillGroup, show); }

void BossHPBar::SetSkillProgress(float progress) {
  // Clamped like the health fill: 1.2 fills the gauge and -0.5 empties it.
  if (skillBar) skillBar->fillAmount = std::clamp(progress, 0.0f, 1.0f);
}

}  // namespace Quorbel
