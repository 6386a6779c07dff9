/*
 * Builds the boss fight, counts it down and closes it without the usual result flow. InitGameBoard
 * writes the boss's values before its heroes are initialised, and FinishLoadData then shows the
 * name it stored. UpdateLevel feeds the fight clock to UpdateTimer, which turns to Lose at zero.
 * FinishWin and FinishLose wait for their alert, then PushRewardPopup sets isLevelEnd, which
 * allows UpdateLevel to ask for the restart.
 */
#include "battle/bonus/bonus_level.h"

#include <cmath>
#include <vector>

#include "battle/board/faction_board.h"
#include "battle/heroes/merge_hero.h"
#include "core/hub/game_master.h"
#include "data/tables/config_manager.h"
#include "data/tables/purchase_data.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/views/popup.h"
#include "engine/views/view_manager.h"

namespace Quorbel {

using GeneralGame::Analytics;
using Reason = GeneralGame::Analytics::EndReason;

namespace {

template <class T>
T* FindOn(engine::GameObject& root) {
  return root.GetInChildren<T>(true);
}

int CeilAtLeastOne(double value) {
  // NaN and infinity fail the finite test and give 1, as does anything below 1. The cap further
  // down matters because casting a double beyond the int range is undefined.
  if (!std::isfinite(value) || value < 1) return 1;
  const double up = std::ceil(value);
  return up >= 2147483647.0 ? 2147483647 : static_cast<int>(up);
}

}  // namespace

BossStats ComputeBossStats(float attackCoefficient, int maxAttack, float hpCoefficient, int baseGold) {
  // For example, a coefficient of 1.5 and a best attack of 101 give 151.5, so the attack is 152.
  return {.attack = CeilAtLeastOne(static_cast<double>(attackCoefficient) * maxAttack),
          .hp = CeilAtLeastOne(static_cast<double>(hpCoefficient) * baseGold)};
}

void BonusLevel::BeginLevel(bool restart) {
  const GameMaster* hub = Hub();
  // Both are set before the base class begins, so whatever that call triggers already finds the
  // full time. Without a hub the default of GameParams applies.
  timer = ticker = hub ? hub->GetGameParams().BonusTimer : GameParams{}.BonusTimer;
  clockSeen = 0;
  Level::BeginLevel(restart);
}

void BonusLevel::InitHUD(LevelView& hud, engine::Component* owner) {
  SetView(&hud, owner);
  bonusHUD = owner ? FindOn<BonusView>(owner->Owner()) : nullptr;
  // bonusHUD is a raw pointer, so Bonus() hands it out only while this reference to the owner
  // still holds. Left empty when no HUD was found, it makes every later use skip the HUD.
  bonusOwner = bonusHUD ? owner : nullptr;
  if (BonusView* bonus = Bonus()) bonus->UpdateTimer(static_cast<int>(std::floor(ticker)));
  // No skip here: the fight is the whole of the level.
  hud.ShowBoosterByBoosterData(levelData ? levelData->BoosterData : std::string());
}

engine::Task<> BonusLevel::InitGameBoard() {
  // The level or a board can be destroyed while this task waits, so all three are held as
  // references and tested again before use.
  const engine::Ref<BonusLevel> self(this);
  const engine::Ref<FactionBoard> enemy = factionBoard;
  const engine::Ref<FactionBoard> ours = factionBoardOur;
  co_await InitEnemyBoard();
  if (!self) co_return;
  GameMaster* hub = Hub();
  if (!hub) co_return;
  UserProfile& profile = hub->GetUserProfile();
  std::shared_ptr<Tervalo::GameFramework::PurchaseCollection> prices;
  if (auto* manager = ConfigManagerBase::Instance(GetWorld()))
    prices = manager->GetConfig<Tervalo::GameFramework::PurchaseCollection>();
  const GameParams& params = hub->GetGameParams();
  const BossStats stats = ComputeBossStats(params.CoefficientBossATK, hub->MaxAtk(), params.CoefficientBossHP,
                                           profile.GetBaseGold(prices.get()));
  auto* rows = GetWorld().Service<MasterRows>();
  if (FactionBoard* board = enemy.Get()) {
    // The loop walks a copy, so a change to the board's own list during Init cannot invalidate it.
    // With several heroes, each gets the same stats and bossName keeps the last one.
    for (const engine::Ref<MergeHero>& entry : std::vector<engine::Ref<MergeHero>>(board->Heroes())) {
      MergeHero* hero = entry.Get();
      const Data::CharacterData* held = hero ? hero->GetCharacterData() : nullptr;
      if (!held) continue;
      // The shared row itself takes the values, so every reader of it agrees;
      // each bonus level writes them afresh before use.
      std::shared_ptr<Data::CharacterData> row = rows ? rows->EditCharacter(held->ID) : nullptr;
      if (!row) continue;
      bossName = row->Name;
      row->ATK = stats.attack;
      row->HP = stats.hp;
      row->Gold = stats.hp;  // each hit pays the health it takes
      boss_atk = stats.attack;
      boss_hp = stats.hp;
      engine::LogInfo("InitBossData: HP: " + std::to_string(stats.hp) + ", ATK: " + std::to_string(stats.attack));
      hero->Init(row);
    }
  }
  // Logged only after the loop, because boss_atk and boss_hp get their values there.
  Analytics::LogBonusStart(levelNumber, profile.AlliesFormations(), boss_atk, boss_hp, profile.TotalGoldEarn(),
                           profile.TotalGoldSpent());
  if (ours) co_await ours->InitGameBoard(profile.AlliesFormations(), FactionSide::OUR_SIDE);
}

// Needs InitGameBoard to have run first, since that is where bossName is filled.
void BonusLevel::FinishLoadData() {
  auto* views = GetWorld().Service<engine::ViewManager>();
  if (!views || !views->HasPopup(kWarningPopup)) return;
  if (engine::Popup* popup = views->ShowPopup(kWarningPopup))
    if (auto* label = FindOn<BossNameLabel>(popup->Owner())) label->SetBossName(bossName);
}

void BonusLevel::ShowInitialUI() {
  if (LevelView* hud = View()) {
    hud->CheckEnableStorage();
    hud->ShowButtonsGroup(true);
  }
}

void BonusLevel::UpdateLevel(float dt) {
  Level::UpdateLevel(dt);
  if (state == State::Fighting) {
    // The fight time runs on the fight clock, which already holds the game speed.
    const double now = FightTime();
    // Takes off only the part of the clock not yet counted: with clockSeen at 3.0 and now at 3.5,
    // the ticker loses 0.5.
    UpdateTimer(static_cast<float>(now - clockSeen));
    clockSeen = now;
  }
  // isLevelEnd holds this back during the alert, when the popup queue may still be empty and the
  // level would restart too early. restartAsked keeps the request from repeating on later frames.
  if ((state == State::Win || state == State::Lose) && isLevelEnd && !restartAsked) {
    const GameFlow* flow = Game();
    if (flow && flow->IsPopupQueueEmpty()) {
      restartAsked = true;
      Game()->RestartLevel();
    }
  }
}

void BonusLevel::UpdateTimer(float step) {
  // Once at zero the ticker stays there, so running out of time changes the state a single time.
  if (ticker <= 0) return;
  ticker -= step;
  if (ticker <= 0) {
    // FinishLose reads the zero as a timeout; a ticker still above zero there means the player's
    // heroes were beaten.
    ticker = 0;
    SetState(State::Lose);
    if (BonusView* bonus = Bonus()) bonus->SetActiveCountDown(false);
  } else if (BonusView* bonus = Bonus()) {
    bonus->UpdateTimer(static_cast<int>(std::floor(ticker)));
  }
}

void BonusLevel::SetWin() { Run(FinishWin()); }
void BonusLevel::SetLose() { Run(FinishLose()); }

engine::Task<> BonusLevel::FinishWin() {
  const engine::Ref<BonusLevel> self(this);
  // Counted before the alert is awaited, so the win stands even if the level goes away during the
  // wait.
  if (GameMaster* hub = Hub()) hub->IncreaseBonusLevel();
  if (FactionBoard* ours = factionBoardOur.Get()) ours->SetWinStateForListHeros();
  if (BonusView* bonus = Bonus()) {
    co_await bonus->ShowWinAlert();
    if (!self) co_return;
  }
  PushRewardPopup();
  LogFinish(Reason::Win);
}

engine::Task<> BonusLevel::FinishLose() {
  const engine::Ref<BonusLevel> self(this);
  // Decided once, before the wait, so that the alert shown and the reason logged agree.
  const bool defeated = ticker > 0;
  if (FactionBoard* enemy = factionBoard.Get()) enemy->SetWinStateForListHeros();
  if (!defeated)
    if (FactionBoard* ours = factionBoardOur.Get()) ours->SetLoseStateForListHeros();
  if (BonusView* bonus = Bonus()) {
    co_await (defeated ? bonus->ShowLoseAlert() : bonus->ShowTimeout());
    // The alert may outlive the level, and the steps below touch its members.
    if (!self) co_return;
  }
  PushRewardPopup();
  LogFinish(defeated ? Reason::Lose : Reason::Timeout);
}

void BonusLevel::PushRewardPopup() {
  if (BonusView* bonus = Bonus()) bonus->SetActiveSpeedUpGroup(false);
  auto* views = GetWorld().Service<engine::ViewManager>();
  if (views && views->HasPopup(kRewardPopup))
    if (engine::Popup* popup = views->ShowPopup(kRewardPopup))
      if (auto* offer = FindOn<GoldOffer>(popup->Owner())) offer->SetGold(cashEarned);
  // Set even when no popup could be opened; otherwise UpdateLevel would never ask for the restart.
  isLevelEnd = true;
}

void BonusLevel::LogFinish(Reason reason) {
  endReason = reason;
  GameMaster* hub = Hub();
  const std::string formation = hub ? hub->GetUserProfile().AlliesFormations() : std::string();
  Analytics::LogBonusFinish(levelNumber, formation, boss_atk, boss_hp, cashEarned, reason);
}

}  // namespace Quorbel
