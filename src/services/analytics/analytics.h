// The game's analytics events, one operation each. Each builds its parameters in
// the order the event's readers expect and sends it through
// `AnalyticsHelper::LogEvent`, which adds "created_at" last.
//
// Abbreviations in the comments: L = "level_no", F = "formation" (the player's
// board as a formation string), G = "total_gold_earned", "total_gold_spent",
// H = "total_melee1", "total_ranger1", A = "accumulated_count" (level attempts
// since the last finished level, counting this one), R = "remote_data" (the name
// of the remote data in use, only when there is one).
#pragma once

#include <string_view>

namespace GeneralGame {

/// The player's totals that several events carry.
struct PlayerTotals {
  int goldEarned = 0;
  int goldSpent = 0;
  int meleeBought = 0;   // heroes bought from group "G0"
  int rangedBought = 0;  // heroes bought from group "G1"
};

class Analytics {
 public:
  struct TrackingEvents {
    static constexpr std::string_view LevelStart = "level_start";
    static constexpr std::string_view LevelFinish = "level_finish";
    static constexpr std::string_view LevelFailed = "level_failed";
    static constexpr std::string_view LevelRetry = "level_retry";
    static constexpr std::string_view StartFight = "start_fight";
    static constexpr std::string_view GameplayStart = "gameplay_start";
    static constexpr std::string_view LevelStartFormat = "level{}_start";
    static constexpr std::string_view LevelFinishFormat = "level{}_finish";
    static constexpr std::string_view FinalLevelStartFormat = "finallevel{}_start";
    static constexpr std::string_view FinalLevelFinishFormat = "finallevel{}_finish";
    static constexpr std::string_view UnlockCharacter = "unlock_character";
    static constexpr std::string_view RewardAdWatch = "rw_ad_watch";
    static constexpr std::string_view RewardAdSuccess = "reward_ads_success";
    static constexpr std::string_view StuckUnlockStorage = "stuck_unlock_storage";
    static constexpr std::string_view BonusStart = "bonus_start";
    static constexpr std::string_view BonusFinish = "bonus_finish";
    static constexpr std::string_view BonusAdsReward = "bonus_reward_ads";
    static constexpr std::string_view ClickDailyReward = "click_daily_reward";
    static constexpr std::string_view ClaimDailyReward = "claim_daily_reward";
    static constexpr std::string_view SkipDailyReward = "skip_daily_reward";
    static constexpr std::string_view OpenViaPushNotification = "open_via_pn";
    static constexpr std::string_view TapCollection = "tap_collection";
    static constexpr std::string_view TapFairy = "tap_fairy";
    static constexpr std::string_view TapSkipBattle = "tap_skip_battle";
    static constexpr std::string_view WatchInterstitial = "watch_interstitial";
  };

  struct EventParams {
    static constexpr std::string_view levelNo = "level_no";
    static constexpr std::string_view formation = "formation";
    static constexpr std::string_view accumulatedCount = "accumulated_count";
    static constexpr std::string_view remoteData = "remote_data";
    static constexpr std::string_view duration = "duration";
    static constexpr std::string_view charID = "characterID";
    static constexpr std::string_view totalGoldEarned = "total_gold_earned";
    static constexpr std::string_view totalGoldSpent = "total_gold_spent";
    static constexpr std::string_view totalMelee = "total_melee1";
    static constexpr std::string_view totalRanger = "total_ranger1";
    static constexpr std::string_view timeSinceFirstOpen = "timeSinceFirstOpen";
    static constexpr std::string_view rewardAdsWhere = "reward_ads_where";
    static constexpr std::string_view multiplier = "multiplier";
    static constexpr std::string_view bossAtk = "boss_atk";
    static constexpr std::string_view bossHp = "boss_hp";
    static constexpr std::string_view goldEarn = "gold_earn";
    static constexpr std::string_view endReason = "end_reason";
    static constexpr std::string_view adsCount = "ads_count";
    static constexpr std::string_view resultReward = "result_reward";
    static constexpr std::string_view dateId = "date_id";
    static constexpr std::string_view dayMiss = "day_miss";
    static constexpr std::string_view idChest = "id_chest";
    static constexpr std::string_view specificReward = "specific_reward";
    static constexpr std::string_view pnId = "pn_id";
    static constexpr std::string_view pnName = "pn_name";
  };

  /// How a bonus fight ended: "timeout", "win" or "lose".
  enum class EndReason { Timeout, Win, Lose };
  static std::string_view ToString(EndReason reason);

  static constexpr std::string_view LevelAccumulatedKey = "level_accummulated";
  static constexpr std::string_view BonusAdsCountKey = "bonus_ads_count";

  // ---- a level -----------------------------------------------------------------
  /// "level_start": L, F, A, R; then the attempt counter grows by one.
  static void LogLevelStart(int level, std::string_view formation);
  /// "level_finish": L, F, "duration" (whole seconds), R; the counter starts again at 1.
  static void LogLevelFinish(int level, int durationSeconds, std::string_view formation);
  /// "level_failed": L, F, A, R.
  static void LogLevelFailed(int level, std::string_view formation);
  /// "level_retry": L, F, A, R.
  static void LogLevelRetry(int level, std::string_view formation);
  /// "start_fight": L, F, A.
  static void LogStartFight(int level, std::string_view formation);
  /// The funnel "fn_gameplay_start", once per install.
  static void LogFunnelGameStart();
  /// "level{N}_start" or "level{N}_finish": as a funnel while N <= 20, and as a
  /// first-time event for every N.
  static void LogEventLevel(int levelNumber, bool finish);
  /// "finallevel{N}_start" or "_finish": funnel, then first-time event, with L.
  static void LogEventFinalLevel(int levelNumber, bool finish);

  // ---- heroes, rewarded ads, storage ---------------------------------------------
  /// "unlock_character": L, "characterID", G, H, "timeSinceFirstOpen".
  static void LogEventUnlockCharacter(int level, std::string_view heroId, const PlayerTotals& totals);
  /// "rw_ad_watch": L, "reward_ads_where", G, H, F, "multiplier" (-1 where none applies).
  static void LogEventRewardAdWatch(int level, std::string_view where, const PlayerTotals& totals, int multiplier,
                                    std::string_view formation);
  /// "reward_ads_success": as "rw_ad_watch".
  static void LogEventRewardAdSuccess(int level, std::string_view where, const PlayerTotals& totals, int multiplier,
                                      std::string_view formation);
  /// "stuck_unlock_storage": L, G, H, F.
  static void LogEventUnlockStorage(int level, const PlayerTotals& totals, std::string_view formation);

  // ---- the bonus level -----------------------------------------------------------
  /// "bonus_start": L, F, "boss_atk", "boss_hp", G.
  static void LogBonusStart(int level, std::string_view formation, int bossAttack, int bossHp, int goldEarned,
                            int goldSpent);
  /// "bonus_finish": L, F, "boss_atk", "boss_hp", "gold_earn", "end_reason", "ads_count".
  static void LogBonusFinish(int level, std::string_view formation, int bossAttack, int bossHp, int gold,
                             EndReason reason);
  /// "bonus_reward_ads": L, "ads_count" after counting this ad.
  static void LogBonusAdsReward(int level);

  // ---- daily reward, notifications, taps -------------------------------------------
  /// "click_daily_reward": L, "result_reward" (sent as the text "True" or "False").
  static void LogClickDailyReward(int level, bool ready);
  /// "claim_daily_reward": "date_id", "day_miss", L, "id_chest", "specific_reward".
  static void LogClaimDailyReward(int dayId, int missedDays, int level, std::string_view chestId,
                                  std::string_view reward);
  /// "skip_daily_reward": "date_id", L, "id_chest".
  static void LogSkipDailyReward(int dayId, int level, std::string_view chestId);
  /// "open_via_pn": L, "pn_id", "pn_name".
  static void LogOpenViaPushNotification(int level, int id, std::string_view name);
  static void LogTapOnCollection(int level);                   // "tap_collection": L
  static void LogTapFairy(int level, std::string_view where);  // "tap_fairy": L, "reward_ads_where"
  static void LogTapSkipBattle(int level);                     // "tap_skip_battle": L
  static void LogWatchInterstitial(int level);                 // "watch_interstitial": L
};

}  // namespace GeneralGame
