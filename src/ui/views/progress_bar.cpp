/*
 * Places a level within its run of numLevelMeetBoss levels and draws the result, either as a row
 * of icons or as a slider with a marker. Awake takes the span from the hub, so a LoadProgressBar
 * call made earlier works with whatever the field already holds. Both forms store the place in
 * levelOnBar but count differently: from 0 for the icons, from 1 for the slider.
 */
#include "ui/views/progress_bar.h"

#include "core/hub/game_master.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "ui/hud_kit.h"

namespace Quorbel {

namespace {
void Flip(const engine::Ref<engine::GameObject>& object) {
  if (object) object->SetActive(!object->ActiveSelf());
}
}  // namespace

void PGBIcon::ResetIcon() {
  SetShown(imgNormalOn, false);
  SetShown(imgBossOn, false);
  SetShown(imgChestOn, false);
}

void PGBIcon::SetOnOff() {
  Flip(imgNormalOn);
  Flip(imgBossOn);
  Flip(imgChestOn);
}

void PGBIcon::ActivateIconBoss(bool isBoss) {
  SetShown(boss, isBoss);
  SetShown(normal, !isBoss);
}

void PGBIcon::ActiveIconChest() {
  SetShown(normal, false);
  SetShown(boss, false);
  SetShown(chest, true);
}

bool PGBIcon::IsBoss() const { return boss && boss->ActiveSelf(); }

bool PGBIcon::IsLit() const {
  // SetOnOff flips all three lit looks together, so the form on show decides which of them counts.
  if (IsBoss()) return imgBossOn && imgBossOn->ActiveSelf();
  if (chest && chest->ActiveSelf()) return imgChestOn && imgChestOn->ActiveSelf();
  return imgNormalOn && imgNormalOn->ActiveSelf();
}

void ProgressBar::Awake() {
  if (auto* hub = GetWorld().FindObjectOfType<GameMaster>()) numLevelMeetBoss = hub->BossLevel();
}

void ProgressBarIcon::LoadProgressBar(int currentLevel) {
  const int span = numLevelMeetBoss;
  if (span < 1) return;
  levelOnBar = currentLevel % span;
  for (int id = 0; id < span; ++id) {
    const size_t i = static_cast<size_t>(id);
    // Icons are appended in order, so the list grows by one exactly when the index reaches its
    // end; later loads reuse them.
    if (i == iconList.size()) {
      if (!iconTemplate || !contentTransf) return;
      auto& made = Tervalo::GameFramework::Instantiate(GetWorld(), iconTemplate, contentTransf.Get());
      iconList.emplace_back(made.Get<PGBIcon>());
    }
    PGBIcon* icon = iconList[i].Get();
    if (!icon) continue;
    SetShown(&icon->Owner(), true);
    // The reset must come before SetOnOff, which only flips: without it a second load would darken
    // the icons the first one lit.
    icon->ResetIcon();
    // With a span of 5, the icon with id 4 is still normal at level 4 and a boss from level 5 on.
    icon->ActivateIconBoss(id == span - 1 && currentLevel > kFirstBossIndex);
    if (id <= levelOnBar) icon->SetOnOff();
  }
  // Icons left over from a longer span are hidden, not destroyed.
  for (size_t i = static_cast<size_t>(span); i < iconList.size(); ++i)
    if (PGBIcon* icon = iconList[i].Get()) SetShown(&icon->Owner(), false);
}

void ProgressBarSlider::LoadProgressBar(int currentLevel) {
  const int span = numLevelMeetBoss;
  if (span < 1) return;
  // With a span of 5, level 7 gives 7 % 5 + 1 = 3 and a slider value of 0.6; level 9 fills the
  // bar.
  levelOnBar = currentLevel % span + 1;
  const float value = static_cast<float>(levelOnBar) / static_cast<float>(span);
  if (slider) slider->SetValue(value, false);
  ShowUIByProgress(levelOnBar, value);
}

void ProgressBarSlider::ShowUIByProgress(int onBar, float) {
  if (!arrow) return;
  // On the last segment the marker gives way, and the early return leaves its position as it was.
  if (onBar == numLevelMeetBoss) {
    SetShown(&arrow->Owner(), false);
    return;
  }
  SetShown(&arrow->Owner(), true);
  const auto* own = Get<engine::ui::RectTransform>();
  const float width = own ? own->sizeDelta.x : 0.0f;
  const float segment = width / static_cast<float>(numLevelMeetBoss);
  // Half a segment back from the segment's end is its middle: width 500, span 5 and place 3 give
  // 300 - 50 = 250.
  arrow->anchoredPosition.x = segment * static_cast<float>(onBar) - segment * 0.5f;
}

}  // namespace Quorbel
