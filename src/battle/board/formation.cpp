/*
 * Converts between the formation text and a list of entries. ReadFormation cuts the text at each
 * "_", and each piece at its first "|", then has ReadSeat parse the number. A bad piece costs only
 * itself, since the loop logs it and goes on. WriteFormation joins entries back without checking
 * ids or seats.
 */
#include "battle/board/formation.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/log.h"

namespace Quorbel {

namespace {

constexpr char kEntrySeparator = '_';
constexpr char kSeatSeparator = '|';

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

/// A whole decimal number, with an optional sign and surrounding blanks.
std::optional<int> ReadSeat(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a leading minus but no plus, so the plus is dropped by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<FormationEntry> ReadFormation(std::string_view text, int seatCount) {
  std::vector<FormationEntry> entries;
  if (text.empty()) {
    engine::LogWarning("heroFormations null");
    return entries;
  }
  size_t start = 0;
  // `<=` lets a trailing separator yield one last empty entry: "R0|1_" gives "R0|1" and then "",
  // which is logged and skipped.
  while (start <= text.size()) {
    const size_t end = std::min(text.find(kEntrySeparator, start), text.size());
    const std::string_view entry = text.substr(start, end - start);
    start = end + 1;
    const size_t bar = entry.find(kSeatSeparator);
    const std::string_view id = bar == std::string_view::npos ? entry : entry.substr(0, bar);
    const std::optional<int> seat =
        bar == std::string_view::npos ? std::nullopt
                                      : ReadSeat(entry.substr(bar + 1, entry.find(kSeatSeparator, bar + 1) - bar - 1));
    if (id.empty() || !seat) {
      engine::LogWarning("Formation entry skipped: '" + std::string(entry) + "'");
      continue;
    }
    // The inner max keeps the upper bound at 1 or more, as std::clamp is undefined when its bounds
    // cross. With 15 seats, seat 99 becomes 15 and seat 0 becomes 1.
    entries.push_back({std::string(id), std::clamp(*seat, 1, std::max(seatCount, 1))});
  }
  return entries;
}

std::string WriteFormation(const std::vector<FormationEntry>& entries) {
  std::string text;
  for (const FormationEntry& entry : entries) {
    if (!text.empty()) text += kEntrySeparator;
    text += entry.heroId;
    text += kSeatSeparator;
    text += std::to_string(entry.seat);
  }
  return text;
}

}  // namespace Quorbel
