/*
 * Works out which day of a reward table the player may claim and records each claim in the
 * preferences. InitData fills the table and InitializeDate reads the next-claim time. CheckRewards
 * has to run before Claim, because Claim pays the day that the last check left in availableReward.
 * Claim then moves timeStampNextDay to the coming midnight and stores it, and going to the
 * background derives the reminder from that same time.
 */
#include "core/rewards/daily_reward.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/hub/game_master.h"
#include "core/rewards/chest.h"
#include "core/rewards/notification_helper.h"
#include "data/tables/csv_rows.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace Quorbel::Rewards {

namespace {

constexpr size_t kDailyColumns = 2;
constexpr double kHour = 3600;

// Without a chest table, or with an empty one, the ids cannot be looked up and pass as they are.
// Otherwise a single unknown id refuses all the days.
bool Usable(const std::vector<std::string>& days, const ChestTable* chests) {
  if (days.empty() || days.front().empty() || days.size() > DailyReward::kMaxDays) return false;
  if (!chests || chests->Empty()) return true;
  for (const std::string& id : days)
    if (!chests->Has(id)) return false;
  return true;
}

// The shortest text that reads back as exactly the same double, so comparisons with a midnight
// come out the same after a restart.
std::string RoundTrip(double value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string("0");
}

}  // namespace

std::optional<std::vector<std::string>> ParseDailyJson(std::string_view text, const ChestTable* chests) {
  // Exceptions are off: malformed text gives a discarded value, which is not an object and so is
  // refused by the next line.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) return std::nullopt;
  auto ids = root.find("Chest_id");
  if (ids == root.end() || !ids->is_array()) return std::nullopt;
  std::vector<std::string> days;
  for (const nlohmann::json& id : *ids) {
    if (!id.is_string()) return std::nullopt;
    days.push_back(id.get<std::string>());
  }
  if (!Usable(days, chests)) return std::nullopt;
  return days;
}

std::optional<std::vector<std::string>> ParseDailyCsv(std::string_view text, const ChestTable* chests) {
  auto rows = Tervalo::GameFramework::ReadCsvRows(text, kDailyColumns);
  if (!rows) return std::nullopt;
  std::vector<std::string> days;
  // The day number in the first column is not read; the order of the rows decides the day.
  for (const auto& row : *rows) days.push_back(row[1]);
  if (!Usable(days, chests)) return std::nullopt;
  return days;
}

void DailyReward::InitData(std::string_view remoteJson, std::string_view packagedCsv, const ChestTable* chests) {
  std::optional<std::vector<std::string>> table;
  if (!remoteJson.empty()) {
    table = ParseDailyJson(remoteJson, chests);
    if (!table) engine::LogWarning("[DailyReward]The remote daily table is not usable; the packaged one applies");
  }
  if (!table) {
    table = ParseDailyCsv(packagedCsv, chests);
    if (table) {
      engine::LogInfo("[DailyReward]Get DailyReward from file successfully: ");
    } else {
      engine::LogError("[DailyReward]The packaged daily table is missing or malformed");
    }
  }
  // Without a usable table the days of an earlier call are cleared too. Moving the vector out
  // leaves the optional engaged, so has_value below still tells whether a table was found.
  days = table ? std::move(*table) : std::vector<std::string>{};
  isInitialized = table.has_value();
}

platform::Preferences* DailyReward::Prefs() const { return GetWorld().Service<platform::Preferences>(); }

double DailyReward::Now() const {
  const platform::Clock* clock = GetWorld().Service<platform::Clock>();
  return clock ? clock->LocalSeconds() : 0.0;
}

// For 200000 the quotient is 2.31, floored to 2, which gives 172800.
double DailyReward::StartOfDay(double localSeconds) { return std::floor(localSeconds / kDay) * kDay; }

double DailyReward::StoredNextDay() const {
  const platform::Preferences* prefs = Prefs();
  if (!prefs) return 0;
  const std::string text = prefs->GetString(kLastRewardTime, "0");
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text that is no number, or reads as infinity or NaN, becomes 0, which IsFirstTimeOpen takes as
  // never claimed.
  return error == std::errc() && std::isfinite(value) ? value : 0.0;
}

void DailyReward::StoreNextDay() {
  if (platform::Preferences* prefs = Prefs()) prefs->SetString(kLastRewardTime, RoundTrip(timeStampNextDay));
}

void DailyReward::InitializeDate() {
  timeStampNextDay = StoredNextDay();
  HoldToTomorrow(Now());
}

void DailyReward::HoldToTomorrow(double now) {
  // At 200000 the coming midnight is 259200: a next-claim time of 400000 is cut to 259200 and
  // stored, while 259200 itself or 0 stays untouched.
  const double tomorrow = StartOfDay(now) + kDay;
  if (timeStampNextDay <= tomorrow) return;
  timeStampNextDay = tomorrow;
  StoreNextDay();
}

bool DailyReward::IsFirstTimeOpen() const { return StoredNextDay() == 0; }

bool DailyReward::IsRewardReady(double now) const {
  // The stored time and the one in memory are both asked, since SetNextDayInSeconds changes only
  // the latter.
  return IsFirstTimeOpen() || timeStampNextDay == 0 || now >= timeStampNextDay;
}

void DailyReward::CheckRewards(double now) {
  platform::Preferences* prefs = Prefs();
  lastReward = prefs ? prefs->GetInt(kLastReward, 0) : 0;
  dayId = prefs ? prefs->GetInt(kDayId, 0) : 0;
  if (IsFirstTimeOpen()) {
    dayId = 1;
    availableReward = 1;
    return;
  }
  HoldToTomorrow(now);
  if (timeStampNextDay <= now || timeStampNextDay == 0) {
    // Raised in memory only and read afresh by each check, so repeated checks do not add up. With
    // a stored last day of 3 and claim number 10, this offers day 4 as claim 11.
    ++dayId;
    availableReward = lastReward + 1;
  } else {
    availableReward = 0;
  }
  // The last day (or one beyond a table that has since shrunk) was claimed: the
  // table starts again, and the next check finds day 1 once its time has come.
  if (!days.empty() && lastReward >= Days()) {
    availableReward = 0;
    lastReward = 0;
    if (prefs) prefs->SetInt(kLastReward, 0);
  }
}

bool DailyReward::Claim(double now) {
  if (availableReward == 0) {
    engine::LogError("User is trying to claim the same reward twice.");
    return false;
  }
  if (availableReward < 0) return false;
  // Counted before the claim moves the next-claim time on.
  missedDays = timeStampNextDay > 0 && now > timeStampNextDay
                   ? static_cast<int>(std::floor((now - timeStampNextDay) / kDay))
                   : 0;
  const int day = availableReward;
  // Claimed at 400000 with a next-claim time of 172800, missedDays is 2 (227200 / 86400 = 2.63)
  // and the new next-claim time is 432000.
  timeStampNextDay = StartOfDay(now) + kDay;
  if (platform::Preferences* prefs = Prefs()) {
    prefs->SetInt(kLastReward, day);
    StoreNextDay();
    prefs->SetInt(kDayId, dayId);
    (void)prefs->Save();  // a failed write is retried by the save at the next pause
  }
  availableReward = 0;
  lastReward = day;
  // Called last, so the callback finds the claim already recorded and a second Claim from inside
  // it is refused. The id is empty for a day outside the table.
  if (onClaimReward) onClaimReward(GetReward(day));
  return true;
}

std::string DailyReward::GetReward(int day) const {
  if (day < 1 || day > Days()) return {};
  return days[static_cast<size_t>(day - 1)];
}

double DailyReward::NotificationTime(double now) const {
  if (cheat) return now + kCheatDelay;
  const double today = StartOfDay(now) + pushNotificationHour * kHour;
  // A day already claimed moves the reminder to tomorrow. With hour 12 and now 200000, today's
  // reminder would be 216000; a next-claim time of 259200 lies after it, so the result is 302400.
  return today < timeStampNextDay ? today + kDay : today;
}

void DailyReward::ScheduleNotification() {
  if (!IsUnlocked) return;
  auto* helper = GetWorld().FindObjectOfType<NotificationHelper>(true);
  if (!helper) return;
  // The flag is only ever raised here, so it still applies at later pauses after the hub's cheat
  // has ended.
  if (const GameMaster* hub = GetWorld().FindObjectOfType<GameMaster>(true); hub && hub->IsCheatActive()) cheat = true;
  helper->ScheduleNotification(kNotificationTitle, kNotificationBody, NotificationTime(Now()),
                               ChannelID::DailyReward_Channel);
}

void DailyReward::OnApplicationPause(bool paused) {
  if (paused) ScheduleNotification();
}

}  // namespace Quorbel::Rewards
