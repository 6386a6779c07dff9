// A player past the tutorial, on the real game through the driver: the
// profile is set (level, gold, unlocked heroes) and the level loaded again, as
// a player who has come that far would find it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "content/support/game_run.h"
#include "core/flow/game.h"

namespace content_test {

struct Player {
  int levelIndex = 3;  // level number 4: the collection and the settings are there
  int gold = 5000;
  std::vector<std::string> unlocked{"M0", "R0"};
  std::string formation;  // the saved board; empty: none
};

/// A board with a hero on every one of its 15 seats.
inline std::string FullBoard() {
  std::string formation;
  for (int seat = 1; seat <= 15; ++seat) formation += (seat > 1 ? "_R0|" : "R0|") + std::to_string(seat);
  return formation;
}

inline bool HasText(const Json& state, std::string_view text) {
  for (const Json& label : state["labels"])
    if (label == text) return true;
  return false;
}

inline bool HasPopup(const Json& state, std::string_view name) {
  for (const Json& popup : state["popups"])
    if (popup == name) return true;
  return false;
}

/// How many heroes of `id` stand on a formation string ("M0|3_M1|7").
inline int CountOf(const Json& state, const std::string& id) {
  if (!state["ours"].is_string()) return 0;
  const std::string ours = state["ours"];
  int n = 0;
  for (size_t at = 0; (at = ours.find(id + "|", at)) != std::string::npos; ++at)
    if (at == 0 || ours[at - 1] == '_') ++n;
  return n;
}

class CardsPlay : public testing::Test {
 protected:
  /// A run on the install, with the player set and the level loaded for them.
  GameRun& Start(const Player& player = {}) {
    if (run) {
      Do("quit");
      run.reset();
    }
    run.emplace(install);
    EXPECT_TRUE(run->WaitForStart());
    UserProfile& profile = run->Hub().GetUserProfile();
    profile.SetCurrentLevel(player.levelIndex);
    profile.SetInGameCurrency(player.gold);
    for (const std::string& id : player.unlocked) profile.AddUnlockedCharacter(id);
    profile.SetAlliesFormations(player.formation);
    run->Hub().SaveUserProfile();
    run->Find<Game>()->RestartLevel();
    Json state = Do("wait 3");
    EXPECT_EQ(state["level"], player.levelIndex + 1);
    EXPECT_TRUE(GameIsUp(state));
    return *run;
  }
  /// The next run on the same install, as the player left it.
  GameRun& Restart() {
    Do("quit");
    run.reset();
    run.emplace(install);
    EXPECT_TRUE(run->WaitForStart());
    Do("wait 2");
    return *run;
  }

  Json Do(std::string_view command) { return run->Do(command); }
  /// Taps a control that must be there.
  Json Tap(const std::string& name) {
    Json state = Do("tap " + name);
    EXPECT_FALSE(state.contains("error")) << name << ": " << state["error"];
    return state;
  }
  UserProfile& Profile() { return run->Hub().GetUserProfile(); }

  Install install;
  std::optional<GameRun> run;
};

}  // namespace content_test
