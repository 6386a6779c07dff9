// A level played through the calls the HUD makes: a HUD that remembers what the
// level asked of it, and a level loaded again from a row of the level table.
#pragma once

#include <string>
#include <vector>

#include "battle/battle_world.h"
#include "battle/level/level_view.h"

namespace battle_test {

struct FakeView final : Quorbel::LevelView {
  void ShowBoosterByBoosterData(const std::string& booster) override { boosters.push_back(booster); }
  void ShowHand(const std::string& name) override { hands.push_back(name); }
  void HideHands() override { hands.push_back("-"); }
  void ShowFightBtn() override { fightShown = true; }
  void HideFightBtn() override { fightShown = false; }
  bool IsHandShowing() const override { return dragHand || tapHand; }
  void SetHandDragVisible(bool show) override { dragHand = show; }
  void SetHandTapVisible(bool show) override { tapHand = show; }
  void SetupDragHand(glm::vec2, glm::vec2) override { ++dragHints; }
  engine::Task<std::pair<bool, glm::vec2>> GetEnoughPurchaseStatus() override {
    ++tapHintsAsked;
    co_await engine::WaitUntil([this] { return answerHints; });
    co_return std::pair<bool, glm::vec2>(true, glm::vec2(1, 2));
  }
  bool IsHoverInventoryButton() const override { return overStorage; }

  std::vector<std::string> boosters, hands;
  bool fightShown = true, dragHand = false, tapHand = false, overStorage = false, answerHints = false;
  int dragHints = 0, tapHintsAsked = 0;
};

/// A battle world whose level is loaded again from `row`, with the fake HUD, up to `DragItem`.
class PlayedLevel {
 public:
  PlayedLevel(int levelIndex, Tervalo::GameFramework::LevelDataData row, const std::string& formation = "",
              std::vector<std::string> chestHeroes = {})
      : w(Options(levelIndex)) {
    w.Hub().GetUserProfile().SetAlliesFormations(formation);
    w.Hub().GetUserProfile().SetTemporaryHeroes(std::move(chestHeroes));
    w.Ours().RemoveAllItems();
    w.Enemy().RemoveAllItems();
    w.Level().SetData(row);
    w.Level().InitHUD(view, &w.Level());
    w.Level().SetState(Quorbel::Level::State::LoadData);
    w.RunUntil([&] { return w.Level().GetState() == Quorbel::Level::State::DragItem; }, 600);
  }

  /// The player picks up the hero on seat `from` and lets it go over seat `to`.
  void Drag(int from, int to) {
    Quorbel::MergeHero* hero = w.HeroOn(w.Ours(), from);
    if (!hero) return;
    Quorbel::Level& level = w.Level();
    const Quorbel::Seat seat = w.Ours().Grid().FromSeatNumber(to);
    level.SelectMergeItem(*hero);
    hero->Owner().transform.SetPosition(w.Ours().GetPositionByRowCol(seat.row, seat.col));
    w.Await(level.UnSelectMergeItem());
  }
  /// A tap on a shop button, as the HUD hands it on after taking the price.
  void Buy(const std::string& group) {
    w.Level().Run(w.Level().PurchaseHero(group, 1));
    if (w.Hub().CurrentLevel() <= 1) w.Level().TriggerTapButtonBuyAction();
  }
  std::string Saved() { return w.Hub().GetUserProfile().AlliesFormations(); }

  FakeView view;
  BattleWorld w;

 private:
  static BattleOptions Options(int levelIndex) {
    BattleOptions options;
    options.levelIndex = levelIndex;
    return options;
  }
};

inline Tervalo::GameFramework::LevelDataData Row(std::string booster, std::string enemy) {
  Tervalo::GameFramework::LevelDataData row;
  row.BoosterData = std::move(booster);
  row.EnemyFormations = std::move(enemy);
  row.WinReward = 50;
  return row;
}

}  // namespace battle_test
