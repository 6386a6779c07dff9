// The fight: its start, its skipped form, and its outcome.
#include <cmath>

#include "battle/board/faction_board.h"
#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"
#include "core/gold_math.h"
#include "core/hub/game_master.h"
#include "framework/sound/sound_helper.h"

namespace Quorbel {

using Tervalo::GameFramework::PlaySfx;
using Tervalo::GameFramework::SoundNames;

void Level::StartFight() {
  if (IsOnFightClock() || fightAsked) return;
  if (!pending.empty()) {
    // The heroes already paid for join the fight: it starts once they stand.
    fightAsked = true;
    ResetMergeItemSelected();
    Run(StartFightOncePlaced());
    return;
  }
  BeginFight();
}

engine::Task<> Level::StartFightOncePlaced() {
  const engine::Ref<Level> self(this);
  co_await engine::WaitUntil([self] { return !self || self->pending.empty(); });
  if (!self) co_return;
  fightAsked = false;
  if (!IsOnFightClock()) BeginFight();
}

void Level::BeginFight() {
  PlaySfx(SoundNames::SFX_BATTLE_START);
  ResetMergeItemSelected();
  SetState(State::Fighting);
  if (FactionBoard* enemy = factionBoard.Get()) enemy->StartFight();
  if (FactionBoard* ours = factionBoardOur.Get()) ours->StartFight();
  if (LevelView* hud = View()) hud->ForceHideAllHands();
  if (GameFlow* flow = Game()) {
    flow->ActiveBottomRightBtn(false);
    flow->ActiveSettingBtn();
  }
  // A side with nobody on it has lost before a blow is struck.
  CheckWinLose();
}

void Level::SkipBattle() {
  if (IsOutcomeDecided()) return;
  FactionBoard* enemy = factionBoard.Get();
  FactionBoard* ours = factionBoardOur.Get();
  if (!enemy || !ours) return;
  // Skipped before the fight began, the board is still whole: its last move and the
  // heroes paid for but still coming are saved now, as the fight's start would.
  if (!IsOnFightClock() && (IsSavePending() || !pending.empty())) WriteFormation();
  const auto enemyHp = static_cast<float>(enemy->GetSumHpReal());
  const auto ownHp = static_cast<float>(ours->GetSumHpReal());
  const float ownAttack = ours->GetSumDameAtk();
  const float enemyAttack = enemy->GetSumDameAtk();
  const float timeToWin = enemyHp / ownAttack;
  const float timeToLose = ownHp / enemyAttack;
  // Gold for the damage dealt until the first side would fall; a quotient that
  // is not a number pays nothing.
  const float dealt = ownAttack * std::min(timeToWin, timeToLose);
  const int gold = std::isfinite(dealt) ? static_cast<int>(std::nearbyint(dealt)) : 0;
  if (GameMaster* hub = Hub()) {
    UserProfile& profile = hub->GetUserProfile();
    profile.SetInGameCurrency(gold::Add(profile.InGameCurrency(), gold));  // stops at the limit
  }
  cashEarned += gold;
  // A tie, or a quotient that is not a number, loses.
  SetState(timeToWin < timeToLose ? State::Win : State::Lose);
}

void Level::CheckWinLose() {
  if (factionBoard && factionBoard->CheckDieAll()) {
    SetState(State::Win);
  } else if (factionBoardOur && factionBoardOur->CheckDieAll()) {
    SetState(State::Lose);
  }
}

engine::Task<> Level::TriggerWin() {
  if (GameMaster* hub = Hub()) hub->TriggerConfetti();
  PlaySfx(SoundNames::SFX_WIN);
  // Both boards pose at once, so that no later hit can report the other outcome.
  if (FactionBoard* ours = factionBoardOur.Get()) ours->SetWinStateForListHeros();
  if (FactionBoard* enemy = factionBoard.Get()) enemy->SetLoseStateForListHeros();
  co_await engine::Delay(kWinPoseSeconds);
  SetWin();
  if (GameMaster* hub = Hub()) hub->ShowInterstitial();
}

engine::Task<> Level::TriggerLose() {
  PlaySfx(SoundNames::SFX_LOSE);
  if (FactionBoard* enemy = factionBoard.Get()) enemy->SetWinStateForListHeros();
  if (FactionBoard* ours = factionBoardOur.Get()) ours->SetLoseStateForListHeros();
  co_await engine::Delay(kLosePoseSeconds);
  SetLose();
  if (GameMaster* hub = Hub()) hub->ShowInterstitial();
}

void Level::OnSpeedChange() {
  for (const engine::Ref<LevelItem>& entry : std::vector<engine::Ref<LevelItem>>(items))
    if (LevelItem* item = entry.Get()) item->OnSpeedChange();
}

float Level::GetBonusDamage() const {
  const GameFlow* flow = Game();
  const int retries = flow ? flow->RetryCount() : 0;
  if (retries < BONUS_DAMGE_LEVEL) return 1.0f;
  const GameMaster* hub = Hub();
  return hub ? hub->BonusDamage() : 1.0f;
}

}  // namespace Quorbel
