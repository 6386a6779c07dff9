/*
 * Reads a script into a queue of commands, then works through it from the front. InitTutorial
 * drops any earlier queue and appends the commands it can read; UpdateTutorial starts the front
 * one, polls it on later calls and removes it once complete. `currentCommand` points into the
 * queue without owning, and null means the front has not been started.
 */
#include "battle/tutorial/tutorial_system.h"

#include "battle/level/level.h"
#include "engine/core/log.h"

namespace Quorbel {

std::string TutorialName(int levelIndex) {
  switch (static_cast<TutorialEnum>(levelIndex)) {
    case TutorialEnum::TUT_1:
      return "TUT_1";
    case TutorialEnum::TUT_2:
      return "TUT_2";
    case TutorialEnum::TUT_COUNT:
      return "TUT_COUNT";
  }
  return std::to_string(levelIndex);
}

std::vector<std::string> SplitTokens(std::string_view line) {
  std::vector<std::string> tokens;
  size_t start = 0;
  while (true) {
    const size_t space = line.find(' ', start);
    // "a  b" with two spaces gives "a", "" and "b". At least one token always results, so
    // tokens[0] exists.
    tokens.emplace_back(line.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  return tokens;
}

TutorialSystem::TutorialSystem(Level* level) : level(level) {}

void TutorialSystem::InitTutorial(std::string_view dataStr) {
  commands.clear();
  currentCommand = nullptr;
  size_t start = 0;
  while (start <= dataStr.size()) {
    // Without a further line feed, `end` becomes the text's size, and the next `start` passes it
    // and ends the loop.
    const size_t end = std::min(dataStr.find('\n', start), dataStr.size());
    const std::string_view line = dataStr.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    const std::vector<std::string> tokens = SplitTokens(line);
    engine::LogInfo("Try Get Command: " + tokens[0]);
    try {
      std::unique_ptr<BaseCommand> command = MakeCommand(tokens[0]);
      if (!command) throw TutorialScriptError("No command '" + tokens[0] + "'");
      command->SetLevel(level.Get());
      command->InitData(tokens);
      // Queued only after InitData returns, so a line that throws leaves no half-read command
      // behind.
      commands.push_back(std::move(command));
    } catch (const TutorialScriptError& error) {
      // The script stops here; what was read before still runs.
      engine::LogError(std::string("Tutorial script: ") + error.what());
      return;
    }
  }
}

void TutorialSystem::UpdateTutorial(float) {
  while (!commands.empty()) {
    if (!currentCommand) {
      currentCommand = commands.front().get();
      currentCommand->ProcessCommand();
    }
    if (!currentCommand->IsCompleted()) return;
    commands.pop_front();
    currentCommand = nullptr;
  }
}

}  // namespace Quorbel
