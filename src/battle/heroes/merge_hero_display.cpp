// The hero's bars, its highlight and the player's pointer on it.
#include <algorithm>

#include "battle/bosses/skill_count_down.h"
#include "battle/heroes/hero_bars.h"
#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"
#include "battle/pool/input_wrapper.h"
#include "core/hub/game_master.h"
#include "engine/scene/game_object.h"

namespace Quorbel {

namespace {

// On the first level the bars stay hidden until the fight starts.
constexpr int kHiddenBarsLevel = 0;

}  // namespace

HeroHPBar* MergeHero::HPBar() const { return hpBar.Get(); }

// Borrows a bar only when the hero holds none; a later call refreshes the level, group and
// progress of the one it has. Whether the hero is a boss is settled at that borrowing, from its
// group, and a boss's bar carries the row's name, or the id without a row.
void MergeHero::InitHPBar(int chainLevel) {
  Level* owner = level.Get();
  if (!owner) return;
  if (!hpBar) {
    isBoss = owner->IsBoss(groupID);
    HeroHPBar* bar = nullptr;
    if (isBoss) {
      bar = owner->RequestBossHPBar(characterData ? characterData->Name : id);
      if (bar) bar->SetActiveSkill(skillCountDown && skillCountDown->HasSkill());
    } else {
      bar = owner->RequestHPBar(factionSide == FactionSide::ENEMY_SIDE);
    }
    hpBar = bar;
  }
  HeroHPBar* bar = hpBar.Get();
  // With no bar to be had the hero goes on without one, and the next call asks the level again.
  if (!bar) return;
  bar->SetLevel(chainLevel);
  bar->SetGroup(groupID);
  bar->SetActiveBar(false);
  bar->SetProgress(1);
  // Placed before it is switched on, so that it does not appear first at an old position.
  UpdateHPPos();
  const GameMaster* hub = GameMaster::Instance(GetWorld());
  bar->Owner().SetActive(!hub || hub->CurrentLevel() != kHiddenBarsLevel);
}

void MergeHero::ReturnHPBar() {
  HeroHPBar* bar = hpBar.Get();
  hpBar.Reset();  // first, so that a bar goes back once whatever the return calls
  if (!bar) return;
  if (Level* owner = level.Get()) owner->ReturnHPPool(factionSide == FactionSide::ENEMY_SIDE, *bar);
}

// A hero that is switched off keeps no bar, so its next life starts with a new request in
// `InitHPBar`.
void MergeHero::OnDisable() { ReturnHPBar(); }

void MergeHero::UpdateHPPos() {
  HeroHPBar* bar = hpBar.Get();
  const Level* owner = level.Get();
  if (!bar || isBoss || !owner) return;
  // When the level gives no screen position, the bar stays where it was.
  if (auto at = owner->GetUIPosition(Anchor().Position())) bar->UpdatePosition(*at);
}

void MergeHero::UpdateGoldBarPos() {
  // Labels whose objects are gone drop out first; the others share one screen position, worked out
  // once.
  std::erase_if(listGoldBars, [](const engine::Ref<HeroGoldBar>& bar) { return !bar; });
  const Level* owner = level.Get();
  if (listGoldBars.empty() || !owner) return;
  const auto at = owner->GetUIPosition(Anchor().Position());
  if (!at) return;
  for (const auto& ref : listGoldBars)
    if (HeroGoldBar* bar = ref.Get()) bar->UpdatePosition(*at);
}

void MergeHero::ActiveUnitIcon(bool isActive) {
  if (HeroHPBar* bar = hpBar.Get()) bar->ShowUnitIcon(isActive);
}

void MergeHero::DeactiveGoldBar(HeroGoldBar& bar) {
  // Only a label this hero holds goes back, so that a second end of its rise returns nothing.
  if (std::erase(listGoldBars, engine::Ref<HeroGoldBar>(bar)) == 0) return;
  if (Level* owner = level.Get()) owner->ReturnGoldBarPool(bar);
}

void MergeHero::SetHighlight(bool isHighlight) {
  Level* owner = level.Get();
  if (!owner) return;
  // Every object of the hero moves: the drawn ones among them are what lifts it
  // above the tutorial's darkening.
  std::vector<engine::GameObject*> objects;
  // The lambda takes itself as an argument because it cannot call itself by name.
  auto collect = [&objects](auto& self, engine::GameObject& object) -> void {
    objects.push_back(&object);
    for (const auto& child : object.Children()) self(self, *child);
  };
  collect(collect, Owner());
  if (isHighlight) {
    // The layer is remembered only once, while `lastLayer` is still -1: a second highlight in a
    // row would otherwise store the highlight layer as the one to go back to. Switching off
    // without an earlier highlight changes nothing.
    if (lastLayer < 0) lastLayer = Owner().layer;
    const int layer = owner->GetLayer("HighLight");
    for (engine::GameObject* object : objects) object->layer = layer;
  } else if (lastLayer >= 0) {
    for (engine::GameObject* object : objects) object->layer = lastLayer;
  }
}

// ---- the pointer ----------------------------------------------------------------------------

void MergeHero::OnPointerDown(const engine::PointerEvent&) {
  // A press counts only while the level is in its drag state and this hero's seat is not locked.
  const Level* owner = level.Get();
  if (!owner || owner->GetState() != Level::State::DragItem || owner->IsLockDrag(row, col)) return;
  Run(PressAfterFrame());
}

engine::Task<> MergeHero::PressAfterFrame() {
  // The rest waits for the end of the frame, and the level is looked up afresh afterwards, since a
  // reference taken before the wait might no longer hold.
  co_await engine::EndOfFrame();
  Level* owner = level.Get();
  if (!owner || InputWrapper::IsPointerOverUI(GetWorld(), 0) || factionSide != FactionSide::OUR_SIDE) co_return;
  SetState(HeroState::SELECT_HERO);
  owner->SelectMergeItem(*this);
}

void MergeHero::OnDrag(const engine::PointerEvent&) {
  if (Level* owner = level.Get(); owner && factionSide == FactionSide::OUR_SIDE) owner->DragMergeItem();
}

void MergeHero::OnPointerUp(const engine::PointerEvent&) {
  Level* owner = level.Get();
  if (!owner || owner->GetState() != Level::State::DragItem || factionSide != FactionSide::OUR_SIDE) return;
  SetState(HeroState::IDLE);
  // This task is started on the level, while the press runs on the hero itself.
  owner->Run(owner->UnSelectMergeItem());
}

}  // namespace Quorbel
