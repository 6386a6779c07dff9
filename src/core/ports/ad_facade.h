// What the hub asks of the ad wrapper. The wrapper hands back exactly one of a
// request's callbacks, on the main thread, and applies its own spacing and
// watchdog; the hub applies the game's gates before it asks.
#pragma once

#include <functional>
#include <string>

class AdFacade {
 public:
  using Callback = std::function<void()>;
  using Failure = std::function<void(const std::string& errorKey)>;

  virtual ~AdFacade() = default;

  /// An empty placement is the default placement.
  virtual bool IsRewardedVideoReady(const std::string& placement) const = 0;
  virtual bool IsInterstitialAdReady(const std::string& placement) const = 0;
  virtual bool IsAppOpenAdReady(const std::string& placement) const = 0;

  /// Runs `success` or `failure`, never both. When no ad can be shown the wrapper
  /// raises its rewarded-failure callback, whose continue action runs `failure`.
  virtual void ShowRewardVideo(Callback success, Failure failure, const std::string& placement) = 0;
  /// True while an ad is being shown. Runs `success` when its own spacing
  /// refuses, `failure` when nothing is ready.
  virtual bool ShowInterstitialAd(Callback success, Callback failure, const std::string& placement) = 0;
  virtual bool ShowAppOpenAd(Callback success, Callback failure, const std::string& placement) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  /// Replaces the loading-overlay callback: true while a full-screen ad opens.
  virtual void SetLoadingCallback(std::function<void(bool)> callback) = 0;
  /// Replaces the rewarded-failure callback: the error key and the action that
  /// runs the request's failure callback.
  virtual void SetRewardedFailedCallback(std::function<void(const std::string&, Callback)> callback) = 0;
};

/// The audio-logo ad unit linked to a rectangle of the screen.
class AudioAdUnit {
 public:
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // canvas units
  };
  virtual ~AudioAdUnit() = default;
  virtual void SetAnchorPosition(const Rect& anchor) = 0;
  virtual void ShowAd() = 0;
  /// Seconds between two audio ads.
  virtual float DelayTimer() const = 0;
  virtual void SetDelayTimer(float seconds) = 0;
};
