/*
 * Keeps the fight controls in step with the level, partly by direct calls at set moments and
 * partly by reading the level's state each frame in Update. OnEnable connects the gold event, sets
 * the starting look and launches the per-frame routines; OnDisable drops the event. The level,
 * game flow, hub and profile are fetched where they are used and may be null, so a method does the
 * parts it can. `seenState` remembers the last state acted on, which keeps one-time changes from
 * repeating.
 */
#include "ui/hud/hud.h"

#include "battle/level/level.h"
#include "core/hub/game_master.h"
#include "core/profile/user_profile.h"
#include "core/quality/game_quality_options.h"
#include "data/tables/config_manager.h"
#include "data/tables/purchase_data.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "services/analytics/analytics.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud/storage_item.h"
#include "ui/hud/tutorial_item.h"
#include "ui/hud_kit.h"

namespace Quorbel {

using Tervalo::GameFramework::PurchaseCollection;

namespace {
constexpr const char* kToggleX1 = "toggle_x1";
constexpr const char* kToggleX2 = "toggle_x2";
}  // namespace

GameMaster* HUD::GetHub() const { return Hub(GetWorld()); }

UserProfile* HUD::GetProfile() const { return Profile(GetWorld()); }

const PurchaseCollection* HUD::Prices() const {
  // Nothing is stored when the config manager is missing, so a later call tries again; callers
  // must expect null until then.
  if (!prices)
    if (auto* manager = ConfigManagerBase::Instance(GetWorld())) prices = manager->GetConfig<PurchaseCollection>();
  return prices.get();
}

// ---- life ------------------------------------------------------------------------

void HUD::SetLevel(engine::Component* value) {
  // The dynamic_cast gives null for a level of another kind, which is then linked without
  // receiving the bars.
  level = value;
  // A battle level takes its heroes' bars and gold labels from this HUD's pools.
  if (auto* battle = dynamic_cast<Level*>(value)) battle->SetHeroBars(this, this);
}

void HUD::OnEnable() {
  if (UserProfile* profile = GetProfile()) {
    engine::Ref<HUD> self(this);
    currencyChanged = profile->CurrencyChangedEvent.Subscribe([self](int gold) {
      if (HUD* hud = self.Get()) hud->OnGoldChanged(gold);
    });
  }
  if (!btnDailyReward && dailySlot) btnDailyReward = dailySlot->GetInChildren<HudDailyButton>(true);
  if (HudDailyButton* daily = btnDailyReward.Get()) {
    daily->CheckActive();
    // Read after CheckActive, since the button decides there whether it shows. ShowButtonsGroup
    // later brings it back only if it was showing here.
    isDailyRewardActive = IsShown(&daily->Owner());
  }
  RefreshSpeedToggle();
  SetActiveSpeedUpGroup(false);
  StartRoutine(PlaceDisplaysEachFrame());
  // At 2 labels a frame, 64 take about 32 frames. The count keeps a later enable from starting
  // again once the pool has been filled.
  if (goldLabelsMade < kGoldLabelsAhead) StartRoutine(BuildGoldLabelsAhead());
}

void HUD::OnDisable() { currencyChanged.Reset(); }

void HUD::Update(float) {
  RefreshPrices();
  FollowLevelState();
}

// ---- fight, speed, skip ------------------------------------------------------------

void HUD::CheckActiveSkipBtn() {
  LevelHud* lvl = GetLevel();
  GameMaster* hub = GetHub();
  skipEnabled = lvl && lvl->IsLevelAfterTutorial() && hub && hub->SkipFunction();
  // Forgetting the last state makes the call below act even when the level's state has not
  // changed.
  seenState.reset();
  FollowLevelState();
}

void HUD::FollowLevelState() {
  LevelHud* lvl = GetLevel();
  const LevelHud::State state = lvl ? lvl->GetState() : LevelHud::State::None;
  const bool arranging = state == LevelHud::State::DragItem;
  const bool fighting = state == LevelHud::State::Fighting;
  // Stands before the early return, so the button is set each frame and not just on a change of
  // state.
  SetShown(skipBtn, skipEnabled && (arranging || fighting));
  if (seenState == state) return;
  // Once the fight is decided its controls have nothing left to do.
  if (state == LevelHud::State::Win || state == LevelHud::State::Lose) SetActiveSpeedUpGroup(false);
  seenState = state;
}

void HUD::ShowButtonsGroup(bool show) {
  LevelHud* lvl = GetLevel();
  if (lvl && lvl->IsTutorialFinished() && FightButton) {
    engine::GameObject& fight = FightButton->Owner();
    // Asking to show with an empty board leaves the button hidden, since there would be no hero to
    // fight with. Until the tutorial is finished this method does not touch the button at all.
    if (fight.ActiveSelf() != show) SetShown(&fight, show && !lvl->IsBoardEmpty());
  }
  if (lvl) lvl->CheckTemporarilyActiveBonus(show);
  if (GameHud* flow = GetGame()) flow->ActiveBottomRightBtn(show);
  SetShown(purchaseParent, show);
  if (isDailyRewardActive && btnDailyReward) SetShown(&btnDailyReward->Owner(), show);
}

void HUD::HideFightBtn() {
  if (FightButton) SetShown(&FightButton->Owner(), false);
}

void HUD::ShowFightBtn() {
  if (FightButton) SetShown(&FightButton->Owner(), true);
}

void HUD::SetActiveSpeedUpGroup(bool show) { SetShown(speedUpGroup, show); }

void HUD::OnStartFight() {
  // The frame-rate test runs where the game has quality presets; none is made here.
  if (auto* quality = GetWorld().FindObjectOfType<Tervalo::GameFramework::GameQualityOptions>())
    quality->StartTestingFPS(false);
  if (inventoryBtn) SetShown(&inventoryBtn->Owner(), false);
  // The pre-fight controls go and the speed toggle comes before the level is told to start.
  ShowButtonsGroup(false);
  SetActiveSpeedUpGroup(true);
  if (LevelHud* lvl = GetLevel()) lvl->StartFight();
  UserProfile* profile = GetProfile();
  // Covers level indices 0 and 1.
  if (profile && profile->CurrentLevel() <= 1) HideHands();
}

void HUD::OnToggleSpeedButton() {
  GameMaster* hub = GetHub();
  if (!hub) return;
  hub->ToggleSpeed();
  RefreshSpeedToggle();
  // Logged after the toggle, so the name is the speed now in force: going from slow to fast logs
  // `toggle_x2`.
  Tervalo::GameFramework::AnalyticsHelper::LogEvent(hub->IsMinSpeed() ? kToggleX1 : kToggleX2);
  if (LevelHud* lvl = GetLevel()) lvl->OnSpeedChange();
}

void HUD::RefreshSpeedToggle() {
  GameMaster* hub = GetHub();
  // Without a hub the speed counts as slow, and exactly one of the two groups is asked to show.
  const bool slow = !hub || hub->IsMinSpeed();
  SetShown(x1Group, slow);
  SetShown(x2Group, !slow);
}

void HUD::OnClickSkipBtn() {
  LevelHud* lvl = GetLevel();
  if (!lvl) return;
  const LevelHud::State state = lvl->GetState();
  // In any other state, such as a fight already decided, a press does nothing and is not logged.
  if (state != LevelHud::State::DragItem && state != LevelHud::State::Fighting) return;
  if (state == LevelHud::State::DragItem) {
    // Skipped before the fight: the board's controls go as the fight's start would take them.
    lvl->ResetMergeItemSelected();
    if (inventoryBtn) SetShown(&inventoryBtn->Owner(), false);
    // The strip is closed only if open, so a skip does not run the closing for nothing.
    if (IsShowingInventory()) SetActiveInventory(false);
    ShowButtonsGroup(false);
    ForceHideAllHands();
  }
  lvl->SkipBattle();
  // The stored index counts from 0 and the log from 1: index 4 is logged as level 5.
  if (UserProfile* profile = GetProfile()) GeneralGame::Analytics::LogTapSkipBattle(profile->CurrentLevel() + 1);
  // Hidden at once here, without waiting for FollowLevelState to see the win or loss.
  SetActiveSpeedUpGroup(false);
}

}  // namespace Quorbel
