// The commands of a tutorial script, one per line of its text. A command either
// acts on the level at once or waits: for a time on the frame clock, or for an
// action the level reports by name ("tap_button_buy", "drag_end").
//
// A command is read from the tokens of its line (token 0 is its word) by
// `InitData`, and run once by `ProcessCommand`; the runner polls `IsCompleted`
// each frame. Commands are plain objects owned by their runner; the level they
// act on is held as a `Ref`, so a command that outlives its level does nothing.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace Quorbel {

class Level;

/// Thrown while a script is read: a word that names no command, or a row or
/// column that is not a whole number.
struct TutorialScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// `Base`: does nothing and completes at once; the base of every command.
class BaseCommand {
 public:
  virtual ~BaseCommand() = default;
  virtual void InitData(const std::vector<std::string>& contents) {}
  virtual void ProcessCommand() { isCompleted = true; }
  virtual bool IsCompleted() const { return isCompleted; }
  void SetLevel(Level* value);

 protected:
  Level* GetLevel() const { return level.Get(); }

  engine::Ref<Level> level;
  bool isCompleted = false;
};

/// `Wait ms`: completes after that many milliseconds of the frame clock (not
/// shortened by the game speed). Text that is not a whole number waits 0 ms.
class WaitCommand : public BaseCommand {
 public:
  void InitData(const std::vector<std::string>& contents) override;
  void ProcessCommand() override;
  bool IsCompleted() const override { return isCompleted || *waited; }
  int Milliseconds() const { return milliseconds; }

 private:
  int milliseconds = 0;
  std::shared_ptr<bool> waited = std::make_shared<bool>(false);
};

/// `WaitAction name`: completes when the level reports an action of exactly
/// that name after the command began; earlier ones are missed.
class WaitActionCommand : public BaseCommand {
 public:
  void InitData(const std::vector<std::string>& contents) override;
  void ProcessCommand() override;
  const std::string& ActionName() const { return actionName; }

 private:
  std::string actionName;
  engine::Subscription listening;
};

/// A command about a seat of the player's board, read as `Word on row col`
/// (`on` is "true" or not; row and column are whole numbers).
class SeatCommand : public BaseCommand {
 public:
  void InitData(const std::vector<std::string>& contents) final;

 protected:
  bool on = false;
  int row = 0;
  int col = 0;
};

/// `LockDrag lock row col`: sets the level's drag gate.
class LockDragCommand : public SeatCommand {
 public:
  void ProcessCommand() override;
};

/// `HighLightBoard on row col`: lights (or clears) a seat of the player's board.
class HighLightBoardCommand : public SeatCommand {
 public:
  void ProcessCommand() override;
};

/// `HighLightHero on row col`: lights (or clears) the hero on a seat.
class HighLightHeroCommand : public SeatCommand {
 public:
  void ProcessCommand() override;
};

/// `ShowButtonBuy show booster`: shows the shop buttons of the booster text
/// (none when show is not "true"; show is true when absent) and hides the fight button.
class ShowButtonBuyCommand : public BaseCommand {
 public:
  void InitData(const std::vector<std::string>& contents) override;
  void ProcessCommand() override;

 private:
  bool isShow = true;
  std::string boosterData;
};

/// `ShowHand name`: "BtnBuy", "BtnFight", "Drag1" or "Drag2".
class ShowHandCommand : public BaseCommand {
 public:
  void InitData(const std::vector<std::string>& contents) override;
  void ProcessCommand() override;

 private:
  std::string handName;
};

/// `ShowFightBtn`.
class ShowFightBtnCommand : public BaseCommand {
 public:
  void ProcessCommand() override;
};

/// `HideHand`: every hand and the darkening.
class HideHandCommand : public BaseCommand {
 public:
  void ProcessCommand() override;
};

/// A new command for a script word; null for a word that names none.
std::unique_ptr<BaseCommand> MakeCommand(std::string_view word);

}  // namespace Quorbel
