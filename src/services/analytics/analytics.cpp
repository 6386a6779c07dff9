/*
 * Turns game moments into analytics events: each operation builds an ordered parameter set, and
 * AnalyticsHelper sends it. Small file-local helpers add the groups that several events share, so
 * that these keep the same keys and order everywhere. Two counters, for level attempts and bonus
 * ads, live in the preferences and so carry over between calls. Level milestones go out as funnel
 * and first-time events instead of plain ones.
 */
#include "services/analytics/analytics.h"

#include <fmt/format.h>

#include "platform/preferences.h"
#include "services/analytics/analytics_helper.h"

namespace GeneralGame {

using Tervalo::GameFramework::AnalyticsHelper;
using Tervalo::GameFramework::AnalyticsParams;
using P = Analytics::EventParams;

namespace {

constexpr int kLastFunnelLevel = 20;  // level funnels stop here; first-time events go on

// The string constructor that takes a view is explicit, so the braced parameter lists below need
// this conversion.
std::string Text(std::string_view text) { return std::string(text); }

// The fallback serves both a key that was never written and missing preferences, so callers always
// get a usable number.
int ReadCounter(std::string_view key, int fallback) {
  auto* prefs = AnalyticsHelper::Prefs();
  return prefs ? prefs->GetInt(key, fallback) : fallback;
}

// Without preferences the write is skipped, and later reads keep giving their fallback.
void WriteCounter(std::string_view key, int value) {
  if (auto* prefs = AnalyticsHelper::Prefs()) prefs->SetInt(key, value);
}

// The counter starts at 1, not 0, because it holds the number of the attempt about to be counted.
int Accumulated() { return ReadCounter(Analytics::LevelAccumulatedKey, 1); }

// Fixes the opening order, level and then formation, for the events that begin with both.
AnalyticsParams LevelAndFormation(int level, std::string_view formation) {
  return {{Text(P::levelNo), level}, {Text(P::formation), Text(formation)}};
}

// With no active name the key is left out altogether, not sent empty.
void AddRemoteData(AnalyticsParams& params) {
  if (auto name = AnalyticsHelper::ActiveRemoteData()) params.Set(P::remoteData, *name);
}

void AddGold(AnalyticsParams& params, int earned, int spent) {
  params.Set(P::totalGoldEarned, earned).Set(P::totalGoldSpent, spent);
}

// Gold comes before the hero counts. AddGold stands apart because the bonus start event carries
// the gold pair without the heroes.
void AddTotals(AnalyticsParams& params, const PlayerTotals& totals) {
  AddGold(params, totals.goldEarned, totals.goldSpent);
  params.Set(P::totalMelee, totals.meleeBought).Set(P::totalRanger, totals.rangedBought);
}

// Both rewarded-ad events go through here, so they differ in name only. The formation follows the
// totals in this order, which is why LevelAndFormation is not used.
void LogRewardAd(std::string_view event, int level, std::string_view where, const PlayerTotals& totals, int multiplier,
                 std::string_view formation) {
  AnalyticsParams params{{Text(P::levelNo), level}, {Text(P::rewardAdsWhere), Text(where)}};
  AddTotals(params, totals);
  params.Set(P::formation, Text(formation)).Set(P::multiplier, multiplier);
  AnalyticsHelper::LogEvent(event, params);
}

void LogLevelOnly(std::string_view event, int level) { AnalyticsHelper::LogEvent(event, {{Text(P::levelNo), level}}); }

}  // namespace

std::string_view Analytics::ToString(EndReason reason) {
  switch (reason) {
    case EndReason::Timeout:
      return "timeout";
    case EndReason::Win:
      return "win";
    case EndReason::Lose:
      break;
  }
  // Lose comes here by its break, and so would a value outside the enum, so the caller always gets
  // valid text.
  return "lose";
}

void Analytics::LogLevelStart(int level, std::string_view formation) {
  AnalyticsParams params = LevelAndFormation(level, formation);
  params.Set(P::accumulatedCount, Accumulated());
  AddRemoteData(params);
  AnalyticsHelper::LogEvent(TrackingEvents::LevelStart, params);
  // The counter grows only after its value is in the parameters. The first start after a finish
  // sends 1 and stores 2; a second start without a finish sends 2 and stores 3.
  WriteCounter(LevelAccumulatedKey, Accumulated() + 1);
}

void Analytics::LogLevelFinish(int level, int durationSeconds, std::string_view formation) {
  // Finishing restarts the count for the next level. This event does not carry the count, so
  // resetting it before the send loses nothing.
  WriteCounter(LevelAccumulatedKey, 1);
  AnalyticsParams params = LevelAndFormation(level, formation);
  params.Set(P::duration, durationSeconds);
  AddRemoteData(params);
  AnalyticsHelper::LogEvent(TrackingEvents::LevelFinish, params);
}

void Analytics::LogLevelFailed(int level, std::string_view formation) {
  AnalyticsParams params = LevelAndFormation(level, formation);
  // Reads the counter without changing it; only starting and finishing a level write it.
  params.Set(P::accumulatedCount, Accumulated());
  AddRemoteData(params);
  AnalyticsHelper::LogEvent(TrackingEvents::LevelFailed, params);
}

void Analytics::LogLevelRetry(int level, std::string_view formation) {
  AnalyticsParams params = LevelAndFormation(level, formation);
  params.Set(P::accumulatedCount, Accumulated());
  AddRemoteData(params);
  AnalyticsHelper::LogEvent(TrackingEvents::LevelRetry, params);
}

void Analytics::LogStartFight(int level, std::string_view formation) {
  AnalyticsParams params = LevelAndFormation(level, formation);
  params.Set(P::accumulatedCount, Accumulated());
  AnalyticsHelper::LogEvent(TrackingEvents::StartFight, params);
}

void Analytics::LogFunnelGameStart() { AnalyticsHelper::LogFunnelEvent(TrackingEvents::GameplayStart); }

void Analytics::LogEventLevel(int levelNumber, bool finish) {
  // The format is picked at run time, so fmt::runtime is needed to pass it without the
  // compile-time check. Level 7 with finish set gives "level7_finish".
  const std::string name = fmt::format(
      fmt::runtime(finish ? TrackingEvents::LevelFinishFormat : TrackingEvents::LevelStartFormat), levelNumber);
  // The limit is inclusive: level 20 still sends the funnel event, and level 21 sends only the
  // first-time one.
  if (levelNumber <= kLastFunnelLevel) AnalyticsHelper::LogFunnelEvent(name);
  AnalyticsHelper::LogFTUEEvent(name);
}

void Analytics::LogEventFinalLevel(int levelNumber, bool finish) {
  const std::string name =
      fmt::format(fmt::runtime(finish ? TrackingEvents::FinalLevelFinishFormat : TrackingEvents::FinalLevelStartFormat),
                  levelNumber);
  // One set for both: the first-time event carries the funnel's "created_at".
  AnalyticsParams params{{Text(P::levelNo), levelNumber}};
  // The order matters: the funnel call goes first and leaves its "created_at" in the shared set
  // for the call after it. Unlike the numbered levels above, final levels have no upper limit for
  // the funnel.
  AnalyticsHelper::LogFunnelEvent(name, params);
  AnalyticsHelper::LogFTUEEvent(name, params);
}

void Analytics::LogEventUnlockCharacter(int level, std::string_view heroId, const PlayerTotals& totals) {
  AnalyticsParams params{{Text(P::levelNo), level}, {Text(P::charID), Text(heroId)}};
  AddTotals(params, totals);
  // Read at the moment of the unlock, so it dates the event relative to the first open.
  params.Set(P::timeSinceFirstOpen, AnalyticsHelper::TimeSinceFirstOpen());
  AnalyticsHelper::LogEvent(TrackingEvents::UnlockCharacter, params);
}

void Analytics::LogEventRewardAdWatch(int level, std::string_view where, const PlayerTotals& totals, int multiplier,
                                      std::string_view formation) {
  LogRewardAd(TrackingEvents::RewardAdWatch, level, where, totals, multiplier, formation);
}

void Analytics::LogEventRewardAdSuccess(int level, std::string_view where, const PlayerTotals& totals, int multiplier,
                                        std::string_view formation) {
  LogRewardAd(TrackingEvents::RewardAdSuccess, level, where, totals, multiplier, formation);
}

void Analytics::LogEventUnlockStorage(int level, const PlayerTotals& totals, std::string_view formation) {
  AnalyticsParams params{{Text(P::levelNo), level}};
  AddTotals(params, totals);
  params.Set(P::formation, Text(formation));
  AnalyticsHelper::LogEvent(TrackingEvents::StuckUnlockStorage, params);
}

void Analytics::LogBonusStart(int level, std::string_view formation, int bossAttack, int bossHp, int goldEarned,
                              int goldSpent) {
  AnalyticsParams params = LevelAndFormation(level, formation);
  params.Set(P::bossAtk, bossAttack).Set(P::bossHp, bossHp);
  // Only the gold pair is added, so this event has no hero counts.
  AddGold(params, goldEarned, goldSpent);
  AnalyticsHelper::LogEvent(TrackingEvents::BonusStart, params);
}

void Analytics::LogBonusFinish(int level, std::string_view formation, int bossAttack, int bossHp, int gold,
                               EndReason reason) {
  AnalyticsParams params = LevelAndFormation(level, formation);
  // Set returns the parameter set, so the chain adds the values in the order written. The ad count
  // is read as it stands, and is 0 when no bonus ad has been counted.
  params.Set(P::bossAtk, bossAttack)
      .Set(P::bossHp, bossHp)
      .Set(P::goldEarn, gold)
      .Set(P::endReason, Text(ToString(reason)))
      .Set(P::adsCount, ReadCounter(BonusAdsCountKey, 0));
  AnalyticsHelper::LogEvent(TrackingEvents::BonusFinish, params);
}

void Analytics::LogBonusAdsReward(int level) {
  // The new count is stored and sent from one variable, so the two agree. With 2 stored, this
  // writes and sends 3, and a bonus finish logged next reports 3 as well. Without preferences each
  // call sends 1.
  const int count = ReadCounter(BonusAdsCountKey, 0) + 1;
  WriteCounter(BonusAdsCountKey, count);
  AnalyticsHelper::LogEvent(TrackingEvents::BonusAdsReward, {{Text(P::levelNo), level}, {Text(P::adsCount), count}});
}

void Analytics::LogClickDailyReward(int level, bool ready) {
  AnalyticsHelper::LogEvent(TrackingEvents::ClickDailyReward,
                            {{Text(P::levelNo), level}, {Text(P::resultReward), ready}});
}

void Analytics::LogClaimDailyReward(int dayId, int missedDays, int level, std::string_view chestId,
                                    std::string_view reward) {
  // The day's values come before the level here, unlike in most events of this class, so the list
  // cannot start from LevelAndFormation.
  AnalyticsHelper::LogEvent(TrackingEvents::ClaimDailyReward, {{Text(P::dateId), dayId},
                                                               {Text(P::dayMiss), missedDays},
                                                               {Text(P::levelNo), level},
                                                               {Text(P::idChest), Text(chestId)},
                                                               {Text(P::specificReward), Text(reward)}});
}

void Analytics::LogSkipDailyReward(int dayId, int level, std::string_view chestId) {
  AnalyticsHelper::LogEvent(TrackingEvents::SkipDailyReward,
                            {{Text(P::dateId), dayId}, {Text(P::levelNo), level}, {Text(P::idChest), Text(chestId)}});
}

void Analytics::LogOpenViaPushNotification(int level, int id, std::string_view name) {
  AnalyticsHelper::LogEvent(TrackingEvents::OpenViaPushNotification,
                            {{Text(P::levelNo), level}, {Text(P::pnId), id}, {Text(P::pnName), Text(name)}});
}

void Analytics::LogTapOnCollection(int level) { LogLevelOnly(TrackingEvents::TapCollection, level); }

// The place goes under the same key as in the rewarded-ad events, so a name passed here should
// match the one used there if the two are to be compared.
void Analytics::LogTapFairy(int level, std::string_view where) {
  AnalyticsHelper::LogEvent(TrackingEvents::TapFairy,
                            {{Text(P::levelNo), level}, {Text(P::rewardAdsWhere), Text(where)}});
}

void Analytics::LogTapSkipBattle(int level) { LogLevelOnly(TrackingEvents::TapSkipBattle, level); }

// Carries the level alone and touches no counter; the stored ad count belongs to bonus ads only.
void Analytics::LogWatchInterstitial(int level) { LogLevelOnly(TrackingEvents::WatchInterstitial, level); }

}  // namespace GeneralGame
