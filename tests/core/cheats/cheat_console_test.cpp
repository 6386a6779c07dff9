// The console's commands: what each word does to the game, with which
// arguments, and when the console closes or shows an error.
#include "core/cheats/cheat_console.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Quorbel::CheatConsole;

// Feeds typed lines to the console's Handle and compares what comes back with a table of expected
// results. The recorder stands in for the game and writes each action it is asked for into one
// list, so the order of actions is checked as well as their presence. The outcome's hide flag and
// error text are compared next to that list. A fresh recorder per row keeps one command's calls
// out of the next.
struct Recorder : Quorbel::CheatTarget {
  bool hasLevel = true;
  std::vector<std::string> calls;

  void SetLevelIndex(int index) override { calls.push_back("level " + std::to_string(index)); }
  bool RestartLevel() override {
    calls.push_back("restart");
    return true;
  }
  // Taken from the row: without a level "spawn M3" must make no call, and "win" must report
  // kLevelIsNull.
  bool HasLevel() const override { return hasLevel; }
  void Spawn(const std::string& id) override { calls.push_back("spawn " + id); }
  void ShowFPS(bool show) override { calls.push_back(show ? "fps on" : "fps off"); }
  void SetActiveEffect(bool on) override { calls.push_back(on ? "effect on" : "effect off"); }
  void Win() override { calls.push_back("win"); }
};

struct Case {
  const char* command;
  bool hasLevel;
  std::vector<std::string> calls;
  bool hide;
  std::string error;
};

TEST(CheatConsole, RunsEachCommandWithItsArgument) {
  // The goto argument counts from one and the index from zero, so 12 becomes 11, while 0 and -4
  // are held at 0. An argument that is refused must make no call at all, not even the restart.
  const Case cases[] = {
      {"goto 12", true, {"level 11", "restart"}, true, ""},
      {"GoTo 0", true, {"level 0", "restart"}, true, ""},
      {"goto -4", true, {"level 0", "restart"}, true, ""},
      {"goto +12", true, {"level 11", "restart"}, true, ""},
      {"goto +-12", true, {}, false, ""},
      {"goto twelve", true, {}, false, ""},
      {"goto", true, {}, false, ""},
      {"goto  12", true, {}, false, ""},  // two blanks: the argument is the empty word
      {"spawn M3", true, {"spawn M3"}, false, ""},
      {"spawn M3", false, {}, false, ""},
      {"fps on", true, {"fps on"}, false, ""},
      {"FPS On", true, {"fps off"}, false, ""},  // only the command word is lower-cased
      {"fps", true, {}, false, ""},
      {"effect off", true, {"effect off"}, false, ""},
      {"effect on", true, {"effect on"}, false, ""},
      {"win", true, {"win"}, true, ""},
      {"win", false, {}, false, CheatConsole::kLevelIsNull},
      {" win", true, {}, false, CheatConsole::kInvalidCommand},
      {"dance", true, {}, false, CheatConsole::kInvalidCommand},
  };
  for (const Case& c : cases) {
    Recorder game;
    game.hasLevel = c.hasLevel;
    const Quorbel::CheatOutcome outcome = CheatConsole::Handle(c.command, game);
    EXPECT_EQ(game.calls, c.calls) << c.command;
    EXPECT_EQ(outcome.hide, c.hide) << c.command;
    EXPECT_EQ(outcome.error, c.error) << c.command;
  }
}

}  // namespace
