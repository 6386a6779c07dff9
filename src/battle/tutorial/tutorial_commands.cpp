/*
 * Turns the tokens of a script line into a command and carries it out on the level. MakeCommand
 * picks the class by its word, InitData reads the arguments through the token helpers, and
 * ProcessCommand passes them on. Commands that act at once finish through
 * BaseCommand::ProcessCommand even when the level is gone, so they never hold up the queue. The
 * two waits can finish later, one through a shared flag and the other through a subscription.
 */
#include "battle/tutorial/tutorial_commands.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <utility>

#include "battle/level/level.h"

namespace Quorbel {

namespace {

// The pointer refers into `contents`, so it is good only while that vector lives unchanged. Null
// means the line had too few tokens, which is different from an empty token.
const std::string* Token(const std::vector<std::string>& contents, size_t i) {
  return i < contents.size() ? &contents[i] : nullptr;
}

/// Only the exact text "true" is true; an absent token keeps `fallback`.
bool ReadFlag(const std::vector<std::string>& contents, size_t i, bool fallback) {
  const std::string* token = Token(contents, i);
  return token ? *token == "true" : fallback;
}

/// A whole number, optionally signed, with white space around it allowed.
/// Anything else is an error of the script; an absent token keeps `fallback`.
int ReadStrict(const std::vector<std::string>& contents, size_t i, int fallback) {
  const std::string* token = Token(contents, i);
  if (!token) return fallback;
  std::string_view text(*token);
  // The cast is needed because std::isspace is undefined for negative char values, which non-ASCII
  // bytes can be.
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  // std::from_chars takes a leading minus but not a plus, so "+5" has to lose its sign first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing text: "3x" parses as 3 but stops before the x. Numbers too
  // large for an int arrive here through `error`.
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw TutorialScriptError("Not a whole number: '" + *token + "'");
  return value;
}

/// A whole number, or 0 for text that is not one.
int ReadLenient(const std::vector<std::string>& contents, size_t i) {
  try {
    return ReadStrict(contents, i, 0);
  } catch (const TutorialScriptError&) {
    return 0;
  }
}

}  // namespace

void BaseCommand::SetLevel(Level* value) { level = value; }

// ---- waits -------------------------------------------------------------------------

void WaitCommand::InitData(const std::vector<std::string>& contents) { milliseconds = ReadLenient(contents, 1); }

void WaitCommand::ProcessCommand() {
  Level* owner = GetLevel();
  // Zero or negative times complete in this call without starting a task; 1500 goes on to wait 1.5
  // seconds.
  if (!owner || milliseconds <= 0) return BaseCommand::ProcessCommand();
  // The wait runs on the level, so that it ends with it; the command only
  // reads the flag it leaves.
  owner->Run([](std::shared_ptr<bool> done, double seconds) -> engine::Task<> {
    // The flag comes in as a parameter, which the coroutine keeps in its own frame; a capture
    // would die with the temporary lambda. Sharing it also lets the command be destroyed before
    // the delay ends.
    co_await engine::Delay(seconds);
    *done = true;
  }(waited, milliseconds / 1000.0));
}

void WaitActionCommand::InitData(const std::vector<std::string>& contents) {
  if (const std::string* name = Token(contents, 1)) actionName = *name;
}

void WaitActionCommand::ProcessCommand() {
  Level* owner = GetLevel();
  if (!owner) return;
  // The callback writes to this command through `this`, so the subscription is kept as a member.
  listening = owner->actionEvent.Subscribe([this](const std::string& action) {
    if (action != actionName) return;
    isCompleted = true;
    listening.Reset();
  });
}

// ---- acting on the level ---------------------------------------------------------------

void SeatCommand::InitData(const std::vector<std::string>& contents) {
  // "LockDrag true 2 1" gives on, row 2, column 1. A missing row or column stays 0, while a
  // malformed one throws out of InitData.
  on = ReadFlag(contents, 1, false);
  row = ReadStrict(contents, 2, 0);
  col = ReadStrict(contents, 3, 0);
}

void LockDragCommand::ProcessCommand() {
  if (Level* owner = GetLevel()) owner->LockDrag(on, row, col);
  BaseCommand::ProcessCommand();
}

void HighLightBoardCommand::ProcessCommand() {
  if (Level* owner = GetLevel()) owner->HighLightBoardTutorial(on, row, col);
  BaseCommand::ProcessCommand();
}

void HighLightHeroCommand::ProcessCommand() {
  if (Level* owner = GetLevel()) owner->HighLightHeroTutorial(on, row, col);
  BaseCommand::ProcessCommand();
}

void ShowButtonBuyCommand::InitData(const std::vector<std::string>& contents) {
  isShow = ReadFlag(contents, 1, true);
  if (const std::string* booster = Token(contents, 2)) boosterData = *booster;
}

void ShowButtonBuyCommand::ProcessCommand() {
  if (Level* owner = GetLevel()) owner->ShowButtonBuyAndHideFightBtn(isShow, boosterData);
  BaseCommand::ProcessCommand();
}

void ShowHandCommand::InitData(const std::vector<std::string>& contents) {
  if (const std::string* name = Token(contents, 1)) handName = *name;
}

void ShowHandCommand::ProcessCommand() {
  if (Level* owner = GetLevel()) owner->ShowHand(handName);
  BaseCommand::ProcessCommand();
}

void ShowFightBtnCommand::ProcessCommand() {
  if (Level* owner = GetLevel()) owner->ShowFightBtn();
  BaseCommand::ProcessCommand();
}

void HideHandCommand::ProcessCommand() {
  if (Level* owner = GetLevel()) owner->ClearHands();
  BaseCommand::ProcessCommand();
}

// ---- the words ------------------------------------------------------------------------

std::unique_ptr<BaseCommand> MakeCommand(std::string_view word) {
  using Make = std::function<std::unique_ptr<BaseCommand>()>;
  // Built on the first call and kept. Whole words are compared, case included, so "Wait" cannot
  // catch "WaitAction" and the order of entries is free.
  static const std::pair<std::string_view, Make> kCommands[] = {
      {"Base", [] { return std::make_unique<BaseCommand>(); }},
      {"Wait", [] { return std::make_unique<WaitCommand>(); }},
      {"WaitAction", [] { return std::make_unique<WaitActionCommand>(); }},
      {"LockDrag", [] { return std::make_unique<LockDragCommand>(); }},
      {"HighLightBoard", [] { return std::make_unique<HighLightBoardCommand>(); }},
      {"HighLightHero", [] { return std::make_unique<HighLightHeroCommand>(); }},
      {"ShowButtonBuy", [] { return std::make_unique<ShowButtonBuyCommand>(); }},
      {"ShowHand", [] { return std::make_unique<ShowHandCommand>(); }},
      {"ShowFightBtn", [] { return std::make_unique<ShowFightBtnCommand>(); }},
      {"HideHand", [] { return std::make_unique<HideHandCommand>(); }},
  };
  for (const auto& [name, make] : kCommands)
    if (name == word) return make();
  return nullptr;
}

}  // namespace Quorbel
