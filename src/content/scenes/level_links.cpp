/*
 * Joins a level and its HUD in both directions: calls from the level go through `HudLink` to the
 * HUD, and calls from the HUD and the views go through `LevelHudLink` to the level. Both hold the
 * other side as a `Ref` and look it up again on every call, so a call after its target is gone
 * does nothing or returns a fixed default. The prefab functions attach `HudLink` while the HUD is
 * being built, but the HUD receives its level and game later, on the first call that passes
 * through `Hud()`.
 */
#include "content/scenes/level_links.h"

#include "battle/board/faction_board.h"
#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"
#include "content/scenes/flow_links.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "ui/bonus/bonus_templates.h"
#include "ui/hud/hud.h"
#include "ui/templates/game_ui_templates.h"
#include "ui/views/main_game_view.h"

namespace content {

namespace {

/// The main view whose HUD holder `object` stands under, or null.
Quorbel::MainGameView* ViewAbove(engine::GameObject& object) {
  // The search starts at the parent, so a view on `object` itself does not count, and the nearest
  // one above wins.
  for (engine::GameObject* at = object.Parent(); at; at = at->Parent())
    if (auto* view = at->Get<Quorbel::MainGameView>()) return view;
  return nullptr;
}

}  // namespace

// ---- the HUD ----------------------------------------------------------------------------

Quorbel::HUD* HudLink::Hud() {
  Quorbel::HUD* h = hud.Get();
  // A null HUD leaves `joined` false, so a link used before `hud` is set can still join later.
  if (!h || joined) return h;
  // Set before the hand-over, so that a call coming back through `Hud()` meanwhile would return
  // the HUD instead of joining a second time. The join happens once, so the level and the game
  // have to exist by the first forwarded call.
  joined = true;
  // The level builds its HUD under the main view, which holds the level and the game.
  engine::World& world = GetWorld();
  engine::Component* level = nullptr;
  engine::Component* game = nullptr;
  if (Quorbel::MainGameView* view = ViewAbove(Owner())) {
    level = view->LevelComponent();
    game = view->GetGame<engine::Component>();
  }
  // Each fallback stands alone: if the view gives a level but no game, only the game is searched
  // for in the world.
  if (!level) level = world.FindObjectOfType<Quorbel::Level>(true);
  if (!game) game = world.FindObjectOfType<FlowBridge>(true);
  h->SetLevel(level);
  h->SetGame(game);
  return h;
}

void HudLink::CheckActiveSkipBtn() {
  if (auto* h = Hud()) h->CheckActiveSkipBtn();
}
void HudLink::ShowBoosterByBoosterData(const std::string& boosterData) {
  if (auto* h = Hud()) h->ShowBoosterByBoosterData(boosterData);
}
void HudLink::ShowButtonsGroup(bool show) {
  if (auto* h = Hud()) h->ShowButtonsGroup(show);
}
void HudLink::HideFightBtn() {
  if (auto* h = Hud()) h->HideFightBtn();
}
void HudLink::ShowFightBtn() {
  if (auto* h = Hud()) h->ShowFightBtn();
}
void HudLink::DisableSortLayerTutorial() {
  if (auto* h = Hud()) h->DisableSortLayerTutorial();
}
void HudLink::ShowHand(const std::string& handName) {
  if (auto* h = Hud()) h->ShowHand(handName);
}
void HudLink::HideHands() {
  if (auto* h = Hud()) h->HideHands();
}
void HudLink::ForceHideAllHands() {
  if (auto* h = Hud()) h->ForceHideAllHands();
}
// Reads `hud` directly because `Hud()` is not const, so asking this never joins the HUD to its
// level. Either hand counts: the drag hand, or a tap hand that exists and is active.
bool HudLink::IsHandShowing() const {
  const Quorbel::HUD* h = hud.Get();
  if (!h) return false;
  const engine::GameObject* tap = h->handTap.Get();
  return h->IsDragHandShow() || (tap && tap->ActiveSelf());
}
void HudLink::SetupDragHand(glm::vec2 from, glm::vec2 to) {
  if (auto* h = Hud()) h->SetupDragHand(from, to);
}
void HudLink::SetHandDragVisible(bool show) {
  if (auto* h = Hud()) h->SetHandDragVisible(show);
}
void HudLink::TriggerHandTapAt(glm::vec2 position) {
  if (auto* h = Hud()) h->TriggerHandTapAt(position);
}
void HudLink::SetHandTapVisible(bool show) {
  if (auto* h = Hud()) h->SetHandTapVisible(show);
}
// Without a HUD the result is false with position (0, 0), so the flag has to be read before the
// position. The two position tasks below have no such flag: their (0, 0) can also mean that there
// is no HUD.
engine::Task<std::pair<bool, glm::vec2>> HudLink::GetEnoughPurchaseStatus() {
  const engine::Ref<Quorbel::HUD> h(Hud());
  if (!h) co_return std::pair<bool, glm::vec2>(false, glm::vec2(0));
  co_return co_await h->GetEnoughPurchaseStatus();
}
engine::Task<glm::vec2> HudLink::GetFightHandPosition() {
  const engine::Ref<Quorbel::HUD> h(Hud());
  if (!h) co_return glm::vec2(0);
  co_return co_await h->GetFightHandPosition();
}
engine::Task<glm::vec2> HudLink::GetInventoryButtonPosition() {
  const engine::Ref<Quorbel::HUD> h(Hud());
  if (!h) co_return glm::vec2(0);
  co_return co_await h->GetInventoryButtonPosition();
}
void HudLink::CheckEnableStorage() {
  if (auto* h = Hud()) h->CheckEnableStorage();
}
void HudLink::SetActiveInventory(bool open) {
  if (auto* h = Hud()) h->SetActiveInventory(open);
}
// Like `IsHandShowing`, this and the hover query answer false without a HUD and do not trigger the
// join.
bool HudLink::IsShowingInventory() const {
  const Quorbel::HUD* h = hud.Get();
  return h && h->IsShowingInventory();
}
bool HudLink::IsHoverInventoryButton() const {
  const Quorbel::HUD* h = hud.Get();
  return h && h->IsHoverInventoryButton();
}
void HudLink::TriggerAddStorageFX() {
  if (auto* h = Hud()) h->TriggerAddStorageFX();
}
void HudLink::RefreshInventory(float position) {
  if (auto* h = Hud()) h->RefreshInventory(position);
}
void HudLink::StopAuraFX(bool force) {
  if (auto* h = Hud()) h->StopAuraFX(force);
}

namespace {

// Wraps a template's build step in one that also adds the link. The old step is moved into the new
// closure before `prefab.build` is overwritten, so it still runs, and runs first.
Tervalo::GameFramework::Prefab Linked(Tervalo::GameFramework::Prefab prefab) {
  prefab.build = [build = std::move(prefab.build)](engine::GameObject& root) {
    build(root);
    // Has to follow `build(root)`, which puts the HUD on the root; looked up earlier, it would not
    // be found and the link would answer with its defaults.
    root.Add<HudLink>().hud = root.Get<Quorbel::HUD>();
  };
  return prefab;
}

}  // namespace

Tervalo::GameFramework::Prefab LevelHudPrefab() {
  Tervalo::GameFramework::Prefab prefab = Quorbel::templates::HudPrefab();
  // The fairy flies over main levels: its tap is a button that follows it.
  prefab.build = [build = std::move(prefab.build)](engine::GameObject& root) {
    // With `Linked` around it, the full order is: the plain HUD, then the tap target, then the
    // `HudLink`.
    build(root);
    Quorbel::templates::AddFairyTapTarget(root);
  };
  return Linked(std::move(prefab));
}

// No tap target here, since the bonus scene is built without a fairy.
Tervalo::GameFramework::Prefab BonusLevelHudPrefab() { return Linked(Quorbel::templates::BonusHudPrefab()); }

// ---- the level --------------------------------------------------------------------------

using State = Quorbel::LevelHud::State;

State LevelHudLink::GetState() const {
  const Quorbel::Level* l = level.Get();
  // The cast carries the number over unchanged, so both enums must list their states in the same
  // order. A level state of 5, for instance, becomes whichever `State` has the value 5; a state
  // inserted into one enum has to go into the other at the same place.
  return l ? static_cast<State>(l->GetState()) : State::None;
}
int LevelHudLink::LevelNumber() const {
  const Quorbel::Level* l = level.Get();
  return l ? l->LevelNumber() : 0;
}
bool LevelHudLink::IsTutorialFinished() const {
  const Quorbel::Level* l = level.Get();
  // A level that is gone counts as finished, so nothing keeps waiting for its tutorial.
  return !l || !l->IsTutorialRunning();
}
bool LevelHudLink::HasHeroGroup(const std::string& groupId) const {
  Quorbel::Level* l = level.Get();
  return l && l->GetGroupData(groupId) != nullptr;
}
// With the level gone, this and `IsBoardEmpty` are both true, so neither may be taken as the
// opposite of the other.
bool LevelHudLink::IsFullBoard() const {
  const Quorbel::Level* l = level.Get();
  return !l || l->IsFullBoard();
}
bool LevelHudLink::IsBoardEmpty() const {
  const Quorbel::Level* l = level.Get();
  return !l || l->IsBoardEmpty();
}
bool LevelHudLink::IsDraggingHero() const {
  const Quorbel::Level* l = level.Get();
  return l && l->IsDraggingHero();
}
void LevelHudLink::PurchaseHero(const std::string& groupId, int amount) {
  // The placing runs on the level, so that it stops with the level.
  if (Quorbel::Level* l = level.Get()) l->Run(l->PurchaseHero(groupId, amount));
}
void LevelHudLink::AddHeroToGameboard(const std::string& heroId, bool shouldSaveFormation) {
  // `Discard` drops the task's result before `Run` takes it, so the caller does not learn here
  // whether the hero was placed.
  if (Quorbel::Level* l = level.Get()) l->Run(engine::Discard(l->AddHeroToGameboard(heroId, shouldSaveFormation)));
}
void LevelHudLink::SaveHeroFormation() {
  if (Quorbel::Level* l = level.Get()) l->SaveHeroFormation();
}
void LevelHudLink::ResetMergeItemSelected() {
  if (Quorbel::Level* l = level.Get()) l->ResetMergeItemSelected();
}
// Updates the health and gold bar positions of the heroes on both boards, ours first. A missing
// board or a hero that is already gone is skipped, and the rest are still placed.
void LevelHudLink::PlaceHeroDisplays() {
  Quorbel::Level* l = level.Get();
  if (!l) return;
  for (Quorbel::FactionBoard* board : {l->OurBoard(), l->EnemyBoard()}) {
    if (!board) continue;
    for (const engine::Ref<Quorbel::MergeHero>& hero : board->Heroes()) {
      if (Quorbel::MergeHero* h = hero.Get()) {
        h->UpdateHPPos();
        h->UpdateGoldBarPos();
      }
    }
  }
}
void LevelHudLink::StartFight() {
  if (Quorbel::Level* l = level.Get()) l->StartFight();
}
void LevelHudLink::SkipBattle() {
  if (Quorbel::Level* l = level.Get()) l->SkipBattle();
}
void LevelHudLink::OnSpeedChange() {
  if (Quorbel::Level* l = level.Get()) l->OnSpeedChange();
}
int LevelHudLink::CashEarned() const {
  const Quorbel::Level* l = level.Get();
  return l ? l->CashEarned() : 0;
}
int LevelHudLink::GetWinReward() const {
  const Quorbel::Level* l = level.Get();
  return l ? l->GetWinReward() : 0;
}
void LevelHudLink::TriggerTapButtonBuyAction() {
  if (Quorbel::Level* l = level.Get()) l->TriggerTapButtonBuyAction();
}
// Goes to the flow rather than the level, so it does not depend on `level`. The bridge is looked
// up on each call, and without one the call does nothing.
void LevelHudLink::CheckTemporarilyActiveBonus(bool show) {
  if (auto* flow = GetWorld().FindObjectOfType<FlowBridge>(true)) flow->CheckTemporarilyActiveBonus(show);
}
void LevelHudLink::LogEventRewardAdsWatch(const std::string& where, int multiplier) {
  if (Quorbel::Level* l = level.Get()) l->LogEventRewardAdsWatch(where, multiplier);
}
void LevelHudLink::LogEventRewardAdsSuccess(const std::string& where, int multiplier) {
  if (Quorbel::Level* l = level.Get()) l->LogEventRewardAdsSuccess(where, multiplier);
}

}  // namespace content
