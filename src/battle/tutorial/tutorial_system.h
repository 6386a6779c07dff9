// The runner of a tutorial script: reads the script's text into a queue of
// commands and advances through it once a frame. Commands that complete at
// once all run in the same frame, up to the first one that waits.
//
// Script text: one command per line, lines split at line feeds (empty ones
// skipped), each line split at every single space into tokens with no
// trimming; token 0 is the command's word. A line that names no command, or
// whose row or column is not a number, stops the reading there; the commands
// read before it stay queued and run.
//
// A plain object owned by its level; it holds the level as a `Ref`.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/tutorial/tutorial_commands.h"

namespace Quorbel {

class Level;

/// The scripts by the profile's level index: TUT_1 for 0, TUT_2 for 1.
enum class TutorialEnum : int { TUT_1 = 0, TUT_2 = 1, TUT_COUNT = 2 };

/// The script name of a level index: the member's name, or the index itself.
std::string TutorialName(int levelIndex);

/// The tokens of one script line: split at every space, nothing trimmed.
std::vector<std::string> SplitTokens(std::string_view line);

class TutorialSystem {
 public:
  explicit TutorialSystem(Level* level);

  /// Clears the queue and reads `dataStr` into it.
  void InitTutorial(std::string_view dataStr);
  /// Runs the head of the queue and every command after it that completes at once.
  void UpdateTutorial(float dt);
  bool IsFinish() const { return commands.empty(); }
  /// Commands still queued, the one under way included.
  size_t Remaining() const { return commands.size(); }

 private:
  engine::Ref<Level> level;
  std::deque<std::unique_ptr<BaseCommand>> commands;
  BaseCommand* currentCommand = nullptr;
};

}  // namespace Quorbel
