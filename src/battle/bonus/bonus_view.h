// What the bonus level and the fairy ask of the layer above the battle: the
// bonus HUD's countdown and end alerts, and the data of the popups they open.
// The HUD and the popups implement these beside their own classes, so the
// battle never names the UI; each level finds them on the objects it built or
// opened, and skips what it does not find.
#pragma once

#include <string>

#include "engine/core/task.h"

namespace Quorbel {

class Fairy;
class Level;

/// The bonus HUD as the bonus level drives it.
class BonusView {
 public:
  virtual ~BonusView() = default;
  /// The countdown shows `seconds` whole seconds left.
  virtual void UpdateTimer(int seconds) = 0;
  virtual void SetActiveCountDown(bool show) = 0;
  /// The end alerts: each completes once it has come in, held and gone again.
  virtual engine::Task<> ShowWinAlert() = 0;
  virtual engine::Task<> ShowLoseAlert() = 0;
  virtual engine::Task<> ShowTimeout() = 0;
  virtual void SetActiveSpeedUpGroup(bool show) = 0;
};

/// The bonus reward popup: the gold the fight has earned.
class GoldOffer {
 public:
  virtual ~GoldOffer() = default;
  virtual void SetGold(int gold) = 0;
};

/// A boss-warning popup: the name of the boss that waits.
class BossNameLabel {
 public:
  virtual ~BossNameLabel() = default;
  virtual void SetBossName(const std::string& name) = 0;
};

/// The fairy popup: it is handed the fairy that was tapped and its level.
class FairyOffer {
 public:
  virtual ~FairyOffer() = default;
  virtual void Initilized(Fairy& fairy, Level& level) = 0;
};

}  // namespace Quorbel
