// What the HUD and the game's views ask of the level and of the game flow, and
// nothing more. The level and the flow are written against their own layers; a
// component on their objects (the level's or the flow's own, or a small adapter
// beside it) implements these, and the views find it from the object the view's
// data or the level's set-up hands them.
//
// The HUD keeps the component as a `Ref` and looks the interface up on each use,
// so a level that is gone reads as none.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Quorbel {

class MainGameView;
class ResultView;

/// The level as the HUD, the storage strip and the result view see it.
class LevelHud {
 public:
  /// The level's states, with the values of the level's own enumeration.
  enum class State : int32_t { None = 0, LoadData, WaitStart, DragItem, Merge, Fighting, Win, Lose };

  virtual ~LevelHud() = default;

  virtual State GetState() const = 0;
  /// The number the player sees: the profile's level index + 1.
  virtual int LevelNumber() const = 0;
  /// The tutorial script has run out (or there was none).
  virtual bool IsTutorialFinished() const = 0;
  /// Whether the master data knows the merge chain (a shop button needs one).
  virtual bool HasHeroGroup(const std::string& groupId) const = 0;

  // ---- the player's board ---------------------------------------------------
  virtual bool IsFullBoard() const = 0;
  virtual bool IsBoardEmpty() const = 0;
  virtual bool IsDraggingHero() const = 0;
  /// Places `amount` new heroes of the group's first hero; the price is paid.
  virtual void PurchaseHero(const std::string& groupId, int amount) = 0;
  /// Places the hero on a free seat (the caller has checked there is one).
  virtual void AddHeroToGameboard(const std::string& heroId, bool shouldSaveFormation) = 0;
  /// Writes the formation and saves the profile at once.
  virtual void SaveHeroFormation() = 0;
  /// Puts back a hero that is being dragged.
  virtual void ResetMergeItemSelected() = 0;
  /// Every hero places its bar and its gold labels where it stands on screen now.
  virtual void PlaceHeroDisplays() = 0;

  // ---- the fight ---------------------------------------------------------------
  virtual void StartFight() = 0;
  /// Decides the fight from both sides' totals, before or during it.
  virtual void SkipBattle() = 0;
  virtual void OnSpeedChange() = 0;
  /// The gold this level's fight has paid so far (already in the profile).
  virtual int CashEarned() const = 0;
  /// The level row's win reward; 0 without a row.
  virtual int GetWinReward() const = 0;

  // ---- tutorial, bonus button, analytics -----------------------------------------
  virtual void TriggerTapButtonBuyAction() = 0;
  virtual void CheckTemporarilyActiveBonus(bool show) = 0;
  virtual void LogEventRewardAdsWatch(const std::string& where, int multiplier) = 0;
  virtual void LogEventRewardAdsSuccess(const std::string& where, int multiplier) = 0;

  bool IsLevelAfterTutorial() const { return LevelNumber() > kLevelAfterTutorial; }
  static constexpr int kLevelAfterTutorial = 2;
};

/// The game flow as the views see it.
class GameHud {
 public:
  virtual ~GameHud() = default;

  /// The views register themselves once they have their data.
  virtual void OnMainGameViewLoaded(MainGameView& view) = 0;
  virtual void OnResultGameViewLoaded(ResultView& view) = 0;
  /// After a won result, a lost result, and from the bonus-level button.
  virtual void NextLevel() = 0;
  virtual void RestartLevel() = 0;
  virtual void TriggerBonusLevel() = 0;
  /// The main view's bottom-right group, which the HUD's pre-fight controls drive.
  virtual void ActiveBottomRightBtn(bool show) = 0;
};

/// The interface `I` of a component: the component itself, or else a live
/// component beside it on its object. Null for none.
template <class I>
I* FindPort(engine::Component* component) {
  if (!component || !component->IsAlive()) return nullptr;
  if (auto* port = dynamic_cast<I*>(component)) return port;
  return component->Owner().Get<I>();
}

template <class I>
I* FindPort(const engine::Ref<engine::Component>& component) {
  return FindPort<I>(component.Get());
}

}  // namespace Quorbel
