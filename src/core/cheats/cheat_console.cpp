/*
 * Turns one typed line into a call on the CheatTarget and tells the console whether to close or
 * what error to show. The line is split into words, the first selects the command and the second
 * is its argument; further words are ignored. A command with a missing or unusable argument does
 * nothing and reports no error.
 */
#include "core/cheats/cheat_console.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>
#include <vector>

namespace Quorbel {

namespace {

// Two blanks in a row give an empty word, as the player typed them.
std::vector<std::string> SplitAtBlanks(std::string_view text) {
  std::vector<std::string> words;
  size_t start = 0;
  for (;;) {
    const size_t blank = text.find(' ', start);
    words.emplace_back(text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
    if (blank == std::string_view::npos) return words;
    start = blank + 1;
  }
}

// A decimal integer with an optional sign, as the player may type "+12".
std::optional<int> ReadInteger(std::string_view text) {
  // std::from_chars accepts a minus but no plus, so a leading plus is removed. In "+-5" it stays,
  // and the text is refused.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  const char* first = text.data();
  const char* end = first + text.size();
  const auto [at, fault] = std::from_chars(first, end, value);
  // The whole text must be used up: "12a" stops early and fails, as does a number too large for an
  // int.
  if (fault != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

CheatOutcome CheatConsole::Handle(std::string_view command, CheatTarget& target) {
  const std::vector<std::string> words = SplitAtBlanks(command);
  // The split gives at least one word, even for an empty line, so front() is valid.
  std::string word = words.front();
  std::transform(word.begin(), word.end(), word.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // "goto  5" with two blanks has an empty second word, so the 5 is not seen.
  const std::optional<std::string> argument = words.size() > 1 ? std::optional(words[1]) : std::nullopt;

  if (word == "goto") {
    const std::optional<int> number = argument ? ReadInteger(*argument) : std::nullopt;
    if (!number) return {};
    // Level 5 becomes index 4; 0 and negative numbers end at the first level.
    target.SetLevelIndex(std::max(*number - 1, 0));
    target.RestartLevel();
    return {.hide = true};
  }
  if (word == "spawn") {
    if (argument && target.HasLevel()) target.Spawn(*argument);
    return {};
  }
  if (word == "fps") {
    // Any argument other than "on" switches the display off, "ON" included.
    if (argument) target.ShowFPS(*argument == "on");
    return {};
  }
  if (word == "effect") {
    if (argument) target.SetActiveEffect(*argument == "on");
    return {};
  }
  if (word == "win") {
    if (!target.HasLevel()) return {.error = kLevelIsNull};
    target.Win();
    return {.hide = true};
  }
  return {.error = kInvalidCommand};
}

}  // namespace Quorbel
