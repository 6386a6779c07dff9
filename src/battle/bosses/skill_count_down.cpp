/*
 * Reads trigger text into a queue of countdowns and connects the head to a hero's events.
 * InitSkill fills the queue, Activate hooks up its head and Finish drops that head; Activate has
 * to run again before the new head is fed. A hook holds its countdown weakly, so one left on the
 * hero after its countdown is dropped does nothing.
 */
#include "battle/bosses/skill_count_down.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "battle/heroes/merge_hero.h"

namespace Quorbel {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

/// A member's name in any letter case, or a member's number.
std::optional<CountDownType> ReadType(std::string_view text) {
  text = Trim(text);
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  if (upper == "NONE") return CountDownType::NONE;
  if (upper == "TIMER") return CountDownType::TIMER;
  if (upper == "TURN") return CountDownType::TURN;
  if (upper == "HP") return CountDownType::HP;
  int number = 0;
  // std::from_chars accepts no leading plus, so it is cut off here: "+3" reads as HP.
  const std::string_view digits = !text.empty() && text.front() == '+' ? text.substr(1) : text;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The number must use up the whole text: "3x" is refused rather than read as 3.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // Keeps the cast below within the declared members.
  if (number < static_cast<int>(CountDownType::NONE) || number > static_cast<int>(CountDownType::HP))
    return std::nullopt;
  return static_cast<CountDownType>(number);
}

/// A decimal number with "." for the point, the same on every device.
std::optional<float> ReadValue(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void HPCountDown::InitTarget(float value) {
  target = value;
  hp = MAX_HP;
}

float HPCountDown::GetProgress() const {
  // 0 at full hit points, 1 at the threshold; a threshold of full hit points is ready at once.
  if (target >= MAX_HP) return 1;
  // With a target of 0.3 and hp at 0.65 this is 1 - 0.35 / 0.7 = 0.5. Below the target the max
  // holds the result at 1, and the early return above keeps the divisor from being zero.
  return 1 - std::max((hp - target) / (MAX_HP - target), 0.0f);
}

void TimerCountDown::InitTarget(float value) {
  target = value;
  ticker = 0;
}

// A target of zero or less counts as ready and is never divided by.
float TimerCountDown::GetProgress() const { return target > 0 ? ticker / target : 1; }

void TimerCountDown::TriggerAction(float dt) {
  // The cap keeps progress from passing 1: at 9.9 of 10, a step of 0.2 gives 10. The test keeps a
  // negative target from pulling the ticker below zero.
  if (ticker < target) ticker = std::min(target, ticker + dt);
}

void SkillCountDown::InitSkill(std::string_view countdownData) {
  if (Trim(countdownData).empty()) return;
  // The old queue goes before anything is read, so a text whose entries are all unusable leaves no
  // skill at all.
  queue.clear();
  size_t start = 0;
  while (start <= countdownData.size()) {
    // In "TIMER|10_HP|0.3" the entries span 0 to 8 and 9 to 15. The last finds no "_", so end is
    // the size, 15, and start becomes 16, which ends the loop.
    const size_t end = std::min(countdownData.find('_', start), countdownData.size());
    const std::string_view entry = countdownData.substr(start, end - start);
    start = end + 1;
    const size_t bar = entry.find('|');
    if (entry.empty() || bar == std::string_view::npos) continue;
    const std::optional<CountDownType> type = ReadType(entry.substr(0, bar));
    // The value stops at a second bar, so "HP|0.3|x" gives "0.3"; without one the count is huge
    // and substr cuts it at the entry's end.
    const std::string_view valueText = entry.substr(bar + 1, entry.find('|', bar + 1) - bar - 1);
    std::shared_ptr<CountDownBase> countdown;
    if (type == CountDownType::HP) {
      countdown = std::make_shared<HPCountDown>();
      countdown->InitTarget(ReadValue(valueText).value_or(HPCountDown::kDefaultTarget));
    } else if (type == CountDownType::TIMER) {
      countdown = std::make_shared<TimerCountDown>();
      countdown->InitTarget(ReadValue(valueText).value_or(TimerCountDown::kDefaultTarget));
    }
    // NONE, TURN and unreadable types have made no countdown and are passed over.
    if (countdown) queue.push_back(std::move(countdown));
  }
}

void SkillCountDown::Activate(MergeHero& hero) {
  if (queue.empty()) return;
  const std::weak_ptr<CountDownBase> head = queue.front();
  auto feed = [head](float value) {
    if (auto countdown = head.lock()) countdown->TriggerAction(value);
  };
  switch (queue.front()->GetCountDownType()) {
    case CountDownType::HP:
      hero.HPChangedEvent = feed;
      break;
    case CountDownType::TIMER:
      hero.TimerEvent = feed;
      break;
    default:
      break;
  }
}

void SkillCountDown::Finish() {
  if (queue.size() > 1) queue.pop_front();
}

}  // namespace Quorbel
