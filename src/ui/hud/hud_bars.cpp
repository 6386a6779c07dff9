// The pools of hero bars and gold labels: every hero takes a bar and every
// paying hit a label, so neither is made or destroyed during a level once the
// pools have grown. A boss bar is made for each boss and kept by it.
#include "battle/heroes/merge_hero.h"
#include "engine/render/layers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "ui/bars/gold_bar.h"
#include "ui/bars/hp_bar.h"
#include "ui/hud/hud.h"
#include "ui/hud/tutorial_lift.h"
#include "ui/hud_kit.h"

namespace Quorbel {

namespace {

/// Lifts the bars of the heroes that the tutorial lights, and lets the others down.
void LiftLitBars(engine::World& world) {
  world.ForEachObjectOfType<MergeHero>([](MergeHero& hero) {
    auto* bar = dynamic_cast<HPBar*>(hero.HPBar());
    auto* canvas = bar ? bar->Owner().Get<engine::ui::Canvas>() : nullptr;
    if (!canvas) return;
    canvas->overrideSorting = hero.Owner().layer == engine::Layers::kHighLight;
    canvas->sortOrder = tutorial_lift::kLitBar;
  });
}

template <class T>
T* Dequeue(std::deque<engine::Ref<T>>& queue) {
  while (!queue.empty()) {
    T* item = queue.front().Get();
    queue.pop_front();
    if (item) return item;
  }
  return nullptr;
}

}  // namespace

HPBar* HUD::GetHPBar(bool isEnemy) {
  auto& queue = isEnemy ? enermyHP : playerHP;
  if (HPBar* bar = Dequeue(queue)) return bar;
  const auto& prefab = hpBarTemplates[isEnemy ? ENEMY : PLAYER];
  if (!prefab || !hpParent) return nullptr;
  return Tervalo::GameFramework::Instantiate(GetWorld(), prefab, hpParent.Get()).Get<HPBar>();
}

BossHPBar* HUD::GetBossHPBar(const std::string& name) {
  const auto& prefab = hpBarTemplates[BOSS];
  if (!prefab || !bossHPParent) return nullptr;
  auto& made = Tervalo::GameFramework::Instantiate(GetWorld(), prefab, bossHPParent.Get());
  BossHPBar* bar = made.Get<BossHPBar>();
  if (bar) bar->SetName(name);
  return bar;
}

void HUD::ReturnHPPool(bool isEnemy, HPBar& bar) {
  SetShown(&bar.Owner(), false);
  (isEnemy ? enermyHP : playerHP).emplace_back(bar);
}

GoldBar* HUD::GetGoldBar() {
  if (GoldBar* label = Dequeue(playerGold)) return label;
  if (!goldTemplate || !goldParent) return nullptr;
  ++goldLabelsMade;
  return Tervalo::GameFramework::Instantiate(GetWorld(), goldTemplate, goldParent.Get()).Get<GoldBar>();
}

engine::Task<> HUD::BuildGoldLabelsAhead() {
  while (goldLabelsMade < kGoldLabelsAhead) {
    co_await engine::NextFrame();
    if (!goldTemplate || !goldParent) continue;  // not built yet
    for (int i = 0; i < kGoldLabelsAheadPerFrame && goldLabelsMade < kGoldLabelsAhead; ++i) {
      ++goldLabelsMade;
      auto& made = Tervalo::GameFramework::Instantiate(GetWorld(), goldTemplate, goldParent.Get());
      if (GoldBar* label = made.Get<GoldBar>()) {
        SetShown(&label->Owner(), false);
        playerGold.emplace_back(*label);  // after those that have been out
      }
    }
  }
}

void HUD::ReturnGoldPool(GoldBar& label) {
  SetShown(&label.Owner(), false);
  playerGold.emplace_front(label);  // the last one back goes out first: its text keeps its room warm
}

void HUD::ReturnHPBar(bool isEnemy, HeroHPBar& bar) {
  if (auto* own = dynamic_cast<HPBar*>(&bar)) ReturnHPPool(isEnemy, *own);
}

void HUD::ReturnGoldBar(HeroGoldBar& label) {
  if (auto* own = dynamic_cast<GoldBar*>(&label)) ReturnGoldPool(*own);
}

engine::Task<> HUD::PlaceDisplaysEachFrame() {
  for (;;) {
    co_await engine::EndOfFrame();
    if (LevelHud* lvl = GetLevel()) lvl->PlaceHeroDisplays();
    LiftLitBars(GetWorld());
  }
}

}  // namespace Quorbel
