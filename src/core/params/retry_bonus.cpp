/*
 * Splits a row's text at its bars into two integers and works out from the loss count whether the
 * bonus is due.
 */
#include "core/params/retry_bonus.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/log.h"

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// Zero doubles as the failure value: blank, "3x" and overflowing text all give it. The plus sign
// is stripped because from_chars does not accept one.
int ReadInt(std::string_view s) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return 0;
  return v;
}

}  // namespace

void RetryBonus::Parse(std::string_view text) {
  if (Trim(text).empty()) return;
  const size_t bar = text.find('|');
  if (bar == std::string_view::npos) {
    engine::LogError("wrong format, need check!!!");
    return;
  }
  std::string_view rest = text.substr(bar + 1);
  countDown = ReadInt(text.substr(0, bar));
  // Text after a second bar is dropped: "2|3|9" gives 2 and 3.
  multiplier = ReadInt(rest.substr(0, rest.find('|')));
}

int RetryBonus::OfferAfterLoss(int retryCount) const {
  if (multiplier < 1) return 0;
  // With countDown 2 the cycle is 3, so counts 3 and 6 get the offer and 4 and 5 do not. Widening
  // first keeps the addition from overflowing.
  const long long cycle = static_cast<long long>(countDown) + 1;
  // A cycle of 0 would divide by zero: it never comes round.
  if (cycle == 0) return 0;
  return static_cast<long long>(retryCount) % cycle == 0 ? multiplier : 0;
}
