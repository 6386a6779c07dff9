// Attribution: starts the attribution SDK and sends its events by token, each
// at most once per install: the first open, login-day milestones, counts of
// completed full-screen and rewarded ads, and the level milestones that the
// game's hub sends. It also hands the device id to the start-up sequence.
//
// Tokens and milestone tables are scene values. A table is ordered by number,
// ascending. Once-only marks, counters and the first login day live in the
// preferences, so they hold across runs. Main thread only; the SDK is the
// world's `platform::sdk::Attribution` service.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "platform/sdk/attribution.h"

namespace Tervalo {

/// A milestone: when `number` (a count, a day or a level) is reached, `token` is sent.
struct AdjustEventInfo {
  int number = 0;
  std::string token;
};

class AdjustHelper : public MonoSingleton<AdjustHelper> {
 public:
  static constexpr std::string_view AD_COMPLETE = "ad_complete";
  static constexpr std::string_view AD_RW_COMPLETE = "ad_rw_complete";
  static constexpr std::string_view FIRST_LOGIN_DAY = "adjust_first_login_day";

  // ---- scene values ---------------------------------------------------------------
  bool startManually = true;  // false: the SDK starts when this object starts
  bool eventBuffering = false;
  bool sendInBackground = false;
  bool launchDeferredDeeplink = true;
  std::string androidAppToken = "{YourAndroidAppToken}";
  platform::sdk::AttributionLogLevel logLevel = platform::sdk::AttributionLogLevel::Info;
  platform::sdk::AttributionEnvironment environment = platform::sdk::AttributionEnvironment::Sandbox;
  std::string firstOpenToken_and;
  std::vector<AdjustEventInfo> androidAdCompleteCount;    // completed full-screen ads
  std::vector<AdjustEventInfo> androidAdRWCompleteCount;  // completed rewarded ads
  std::vector<AdjustEventInfo> androidLoginDays;          // days since the first start

  /// Receives the creative name when the attribution changes. Unset unless someone sets it.
  std::function<void(const std::string&)> GetCreativeNameCB;

  /// Starts the SDK once, then sends the first open and the login days.
  void Init();
  bool IsInitialized() const { return isInitialized; }

  /// Sends the token's event unless it was sent before, and marks it sent.
  void TrackFunnelEvent(std::string_view token);
  /// Sends the token's event, with no once-only check.
  void TrackEvent(std::string_view token);
  /// Counts one completed full-screen ad; a milestone is sent at its exact count.
  void TrackAdCompleted();
  /// Counts one completed rewarded ad; a milestone is sent at its exact count.
  void TrackRWCompleted();

  /// Hands the device id to `callback` once the SDK has started and knows it
  /// (asked at the end of each frame, without limit).
  void TryGetAdjustID(std::function<void(const std::string&)> callback);
  /// The device id now; may be empty.
  std::string GetAdid() const;
  /// Hands the current creative name ("" when none) once the SDK has started.
  void TryGetCreativeName(std::function<void(const std::string&)> callback);

 protected:
  void Start() override;

 private:
  platform::sdk::Attribution* Sdk() const;
  void TrackLoginDays();
  void CountAndTrack(std::string_view key, const std::vector<AdjustEventInfo>& table);
  void OnAttributionChanged(const platform::sdk::AttributionInfo& attribution);

  bool isInitialized = false;
};

}  // namespace Tervalo
