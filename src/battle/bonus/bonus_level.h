// The timed bonus level: one fight against a boss whose strength follows the
// player's own progress, within a fight time. It is the game's level with
// these changes:
// - loading: the enemy heroes take their attack from the best attack the
//   player has seen and their health (and the gold they pay over it) from the
//   prices of the player's next heroes, both recomputed at every load; the
//   player's board is the saved formation, with no lesson board;
// - the HUD: the countdown shows the fight time; there is no skip button;
// - the frame loop: the fight time runs down on the fight clock, so it follows
//   the game speed, and a fight that runs out of time is lost;
// - the end: an alert (won, defeated, out of time), then the bonus reward
//   popup with the gold the fight paid, and once every popup has closed the
//   main level loads again. The game flow never sees a result.
#pragma once

#include <optional>
#include <string>

#include "battle/bonus/bonus_view.h"
#include "battle/level/level.h"
#include "services/analytics/analytics.h"

namespace Quorbel {

class BonusLevel : public Level {
 public:
  static constexpr std::string_view BONUS_GROUP = "BN";
  static constexpr const char* kWarningPopup = "BonusWarning";
  static constexpr const char* kRewardPopup = "BonusReward";

  /// Fight time allowed and left, seconds.
  float Timer() const { return timer; }
  float Ticker() const { return ticker; }
  int BossAttack() const { return boss_atk; }
  int BossHp() const { return boss_hp; }
  const std::string& BossName() const { return bossName; }
  bool IsLevelEnd() const { return isLevelEnd; }
  /// How the fight ended, once it has.
  std::optional<GeneralGame::Analytics::EndReason> EndReason() const { return endReason; }

  void BeginLevel(bool isRestart) override;
  void UpdateLevel(float dt) override;
  void SetWin() override;
  void SetLose() override;
  void LogLevelStart() override {}
  void LogLevelFinish() override {}
  void InitHUD(LevelView& hud, engine::Component* owner) override;
  void ShowInitialUI() override;
  void FinishLoadData() override;
  engine::Task<> InitGameBoard() override;
  void HasBossInBoard(const std::string& heroId) override {}
  /// The bonus boss's group, for every asker.
  bool IsBoss(const std::string& groupID) override { return groupID == BONUS_GROUP; }

  /// Runs the fight time down by `step` seconds; out of time loses the fight.
  void UpdateTimer(float step);

 private:
  BonusView* Bonus() const { return bonusOwner ? bonusHUD : nullptr; }
  engine::Task<> FinishWin();
  engine::Task<> FinishLose();
  void PushRewardPopup();
  void LogFinish(GeneralGame::Analytics::EndReason reason);

  float timer = 0;
  float ticker = 0;
  double clockSeen = 0;  // fight clock seconds already taken off the ticker
  BonusView* bonusHUD = nullptr;
  engine::Ref<engine::Component> bonusOwner;  // the bonus HUD is used only while it lives
  std::string bossName;
  int boss_atk = 0;
  int boss_hp = 0;
  bool isLevelEnd = false;
  bool restartAsked = false;
  std::optional<GeneralGame::Analytics::EndReason> endReason;
};

/// A boss's attack and health from the player's progress: attack the
/// coefficient times the best attack seen, health (and the gold it pays) the
/// coefficient times the player's base gold, each rounded up; never below 1,
/// so that a boss can always be hit and always hurts.
struct BossStats {
  int attack = 1;
  int hp = 1;
};
BossStats ComputeBossStats(float attackCoefficient, int maxAttack, float hpCoefficient, int baseGold);

}  // namespace Quorbel
