// The device as the hub sees it: the wall clock and the display settings that
// quality presets and the effects switch change.
#pragma once

class WallClock {
 public:
  virtual ~WallClock() = default;
  /// Seconds since 1970-01-01 00:00 UTC.
  virtual double UtcSeconds() const = 0;
};

class DisplaySettings {
 public:
  virtual ~DisplaySettings() = default;
  /// The screen's density, dots per inch.
  virtual float ScreenDpi() const = 0;
  virtual void SetTargetFrameRate(int fps) = 0;
  virtual void SetVsyncCount(int count) = 0;
  /// The resolution scaling factor (density / 1000).
  virtual void SetResolutionDpiFactor(float factor) = 0;
  virtual float ResolutionDpiFactor() const = 0;
  /// Hard shadows on, or no shadows.
  virtual bool ShadowsOn() const = 0;
  virtual void SetShadows(bool on) = 0;
};
