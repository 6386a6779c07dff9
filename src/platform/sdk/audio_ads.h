// The audio-logo ad SDK: a short audio ad whose small logo sits inside a
// rectangle of the game's screen. Events are raised on the main thread. The
// app owns the SDK and provides it to the world; it outlives the run's objects.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/event.h"

namespace platform::sdk {

/// A paid audio impression. Its readers may throw on a damaged record.
class AudioImpression {
 public:
  virtual ~AudioImpression() = default;
  virtual double Revenue() const = 0;  // US dollars; negative when unknown
  virtual std::string Country() const = 0;
};

enum class LogoPosition { TopCentre, Centre, BottomCentre };
enum class LogoSizing { Fixed, Flexible };  // flexible: the logo scales with its rectangle

/// Where the logo goes: x, y, width, height in window pixels from the top left,
/// asked each time it is drawn; nullopt once the rectangle is gone.
using ScreenRectSource = std::function<std::optional<glm::vec4>()>;

/// One audio-logo ad unit. It lives as long as the SDK.
class AudioAdUnit {
 public:
  virtual ~AudioAdUnit() = default;

  virtual bool IsAdAvailable() const = 0;
  virtual void ShowAd() = 0;
  virtual void CloseAd() = 0;
  virtual void LinkToRect(ScreenRectSource rect, LogoPosition position, LogoSizing sizing) = 0;

  engine::Event<bool> availabilityChanged;
  engine::Event<> shown;
  engine::Event<> closed;
  engine::Event<> clicked;
  engine::Event<const AudioImpression&> impression;
};

class AudioAds {
 public:
  virtual ~AudioAds() = default;

  /// Raised once the SDK has initialised.
  engine::Event<> initialized;

  virtual void Initialize(const std::string& appKey) = 0;
  virtual bool IsInitialized() const = 0;
  /// A new audio-logo unit; null before initialisation.
  virtual AudioAdUnit* CreateAudioLogoAd() = 0;
  virtual void SetPlayerId(const std::string& id) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace platform::sdk
