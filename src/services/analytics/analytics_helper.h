// The one road of every analytics event: `AnalyticsHelper::LogEvent` stamps the
// event with "created_at" (and the A/B group, when there is one) and hands it to
// the backend's transport. On top of it: funnel events sent once per install,
// first-time-user ("ftue_") events sent only in the first hours after the first
// open, the "first_open" event, quality events and the ad revenue events.
//
// The operations are static and act on the current world. What they remember
// (the first-open time, the length of the first-time window, the A/B group)
// lives on the run's instance, made on first use; once-only markers live in the
// preferences. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/singleton.h"
#include "services/analytics/analytics_params.h"

namespace platform {
class Preferences;
}

namespace Tervalo::GameFramework {

class AnalyticsHelper final : public MonoSingleton<AnalyticsHelper> {
 public:
  // ---- names ------------------------------------------------------------------
  static constexpr std::string_view FIRST_OPEN = "first_open";
  static constexpr std::string_view AD_IMPRESSION = "ad_impression";
  static constexpr std::string_view AD_REVENUE = "android_ad_revenue";
  static constexpr std::string_view RW_CLOSED_BY_COUNTDOWN = "rw_ad_closed_by_countdown";
  static constexpr std::string_view IS_CLOSED_BY_COUNTDOWN = "is_ad_closed_by_countdown";
  static constexpr std::string_view AOA_CLOSED_BY_COUNTDOWN = "is_app_open_ad_closed_by_countdown";
  static constexpr std::string_view DOWNSCALE_UNDER_LOWEST = "android_downScale_under_lowest";
  static constexpr std::string_view AUTO_QUALITY_PREFIX = "android_auto_quality_";
  static constexpr std::string_view DOWNSCALE_PREFIX = "android_downScale_";
  static constexpr std::string_view FUNNEL_PREFIX = "fn_";
  static constexpr std::string_view FTUE_PREFIX = "ftue_";
  static constexpr std::string_view LOAD_DEPENDENCIES_START = "load_dependencies_start";
  static constexpr std::string_view LOAD_DEPENDENCIES_FINISH = "load_dependencies_finish";
  static constexpr std::string_view LOAD_GAMEPLAY_START = "load_gameplay_start";
  static constexpr std::string_view LOAD_GAMEPLAY_FINISH = "load_gameplay_finish";
  static constexpr std::string_view PARAM_TIMESTAMP = "timeStamp";
  static constexpr std::string_view PARAM_VALUE = "value";
  static constexpr std::string_view PARAM_COUNTRY = "country";
  static constexpr std::string_view PARAM_CURRENCY = "currency";
  static constexpr std::string_view PARAM_NETWORK = "network";
  static constexpr std::string_view PARAM_UNIT_ID = "unitid";
  static constexpr std::string_view PARAM_PLACEMENT = "placement";
  static constexpr std::string_view PARAM_CREATED_AT = "created_at";
  static constexpr std::string_view PARAM_AB_TEST_GROUP = "abtest_group";
  static constexpr std::string_view PARAM_MODEL_NAME = "modelName";

  static constexpr int kDefaultDay0TimeLimit = 18000;  // seconds: the first-time window, 5 hours

  // ---- events -----------------------------------------------------------------
  /// Sends one event. Adds "created_at" (seconds since 1970 UTC) unless the set
  /// has it, and "abtest_group" when a group is set; the set is changed in
  /// place, so sending it again sends the same "created_at".
  static void LogEvent(std::string_view name, AnalyticsParams& params);
  static void LogEvent(std::string_view name, AnalyticsParams&& params) { LogEvent(name, params); }
  static void LogEvent(std::string_view name) { LogEvent(name, AnalyticsParams{}); }

  /// Sends "fn_" + name, once per install.
  static void LogFunnelEvent(std::string_view name, AnalyticsParams& params);
  static void LogFunnelEvent(std::string_view name, AnalyticsParams&& params = {}) { LogFunnelEvent(name, params); }
  /// True when `key` is marked as sent; otherwise marks it and answers false.
  static bool IsEventAlreadyTracked(std::string_view key);
  /// Sends "ftue_" + name with "timeStamp" (whole seconds) while within the
  /// first-time window after the first open, its end included.
  static void LogFTUEEvent(std::string_view name, AnalyticsParams& params);
  static void LogFTUEEvent(std::string_view name, AnalyticsParams&& params = {}) { LogFTUEEvent(name, params); }

  /// Seconds since 1970-01-01 00:00 UTC, with fraction.
  static double GetTimestamp();
  /// Whole seconds since the first open; 0 while it is not known.
  static int TimeSinceFirstOpen();
  /// Sends "first_open" once per install and answers its time in whole seconds,
  /// or -1 when it was sent before.
  static int LogEventFirstOpenWithTime();

  static void SetDay0TimeLimit(int seconds);
  static void SetFirstOpenTimestamp(int unixSeconds);
  static void SetABTestGroup(std::string group);
  static std::string GetABTestGroup();
  /// The device model that the quality events report.
  static void SetDeviceModel(std::string model);

  static void LogEventLoadDependencyStart() { LogFunnelEvent(LOAD_DEPENDENCIES_START); }
  static void LogEventLoadDependencyFinish() { LogFunnelEvent(LOAD_DEPENDENCIES_FINISH); }
  static void LogEventLoadGameplayStart() { LogFunnelEvent(LOAD_GAMEPLAY_START); }
  static void LogEventLoadGameplayFinish() { LogFunnelEvent(LOAD_GAMEPLAY_FINISH); }

  static void LogAutoQuality(std::string_view qualityName);
  static void LogDownScaleQuality(std::string_view qualityName);
  static void LogDownScaleUnderLowest();

  /// "ad_impression" then "android_ad_revenue" with one set, so both carry the
  /// same "created_at". A negative revenue sends nothing. `kind` is "Rewarded",
  /// "Interstitial", "Banner" or "AOA".
  static void LogAdRevenue(double revenue, std::string_view country, std::string_view network, std::string_view unitId,
                           std::string_view kind);
  static void LogRewardedClosedByCountdown() { LogEvent(RW_CLOSED_BY_COUNTDOWN); }
  static void LogInterstitialClosedByCountdown() { LogEvent(IS_CLOSED_BY_COUNTDOWN); }
  static void LogAppOpenClosedByCountdown() { LogEvent(AOA_CLOSED_BY_COUNTDOWN); }

  /// The steps of single ads; they send nothing.
  enum class AdFormat { Rewarded, Interstitial, Banner };
  enum class AdStep { Request, LoadSuccess, LoadFailure, Display, Click, Finish, Skip, Ready, NotReady, ShowFailure };
  static void LogAdStep(AdFormat format, AdStep step) {}

  // ---- what the game tells it ---------------------------------------------------
  /// The name of the remote data in use, when there is one; the level events add
  /// it as "remote_data". The game's hub sets it.
  static void SetActiveRemoteDataSource(std::function<std::optional<std::string>()> source);
  static std::optional<std::string> ActiveRemoteData();

  /// The preferences of the current run, or null (logged) when none is provided.
  static platform::Preferences* Prefs();

 private:
  static AnalyticsHelper* Run();

  int firstOpenTimestamp = 0;  // Unix seconds; 0 = not known yet
  int day0TimeLimit = kDefaultDay0TimeLimit;
  std::string abTestGroup;
  std::string deviceModel = "Desktop";
  std::function<std::optional<std::string>()> activeRemoteData;
};

}  // namespace Tervalo::GameFramework
