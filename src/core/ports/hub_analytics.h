// The analytics and attribution events that the hub sends. The services layer
// gives them their names and parameters; the hub only says when.
#pragma once

#include <string>

class HubAnalytics {
 public:
  virtual ~HubAnalytics() = default;

  /// A once-per-install funnel event ("gameplay_start", ...).
  virtual void LogFunnelEvent(const std::string& name) = 0;
  /// The level start or finish of level number `level` (from 1).
  virtual void LogEventLevel(int level, bool isFinish) = 0;
  virtual void LogEventFinalLevel(int level, bool isFinish) = 0;
  virtual void LogWatchInterstitial(int level) = 0;
  virtual void LogOpenViaPushNotification(int level, int notificationId, const std::string& name) = 0;

  virtual void SetDay0TimeLimit(int seconds) = 0;
  virtual void SetFirstOpenTimestamp(int seconds) = 0;
  /// Sends "first_open" once per install; the time it was sent (whole seconds
  /// since 1970 UTC), or -1 when it had been sent before.
  virtual int LogEventFirstOpenWithTime() = 0;

  virtual void LogAutoQuality(const std::string& levelName) = 0;
  virtual void LogDownScaleQuality(const std::string& levelName) = 0;
  virtual void LogDownScaleUnderLowest() = 0;

  /// An attribution milestone token, sent once per install.
  virtual void TrackAttributionOnce(const std::string& token) = 0;
};
