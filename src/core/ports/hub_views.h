// The views, popups, effects and UI layers that the hub switches.
#pragma once

#include <functional>
#include <string>

class HubViews {
 public:
  virtual ~HubViews() = default;
  /// Views of the category "General", by name.
  virtual void ShowView(const std::string& name, bool instant) = 0;
  virtual void HideView(const std::string& name, bool instant, bool destroyContent) = 0;
  /// The info popup with one OK button; `onOk` runs when it is closed.
  virtual void ShowInfoPopup(const std::string& title, const std::string& message, std::function<void()> onOk,
                             const std::string& smallTitle) = 0;
};

/// A particle effect of the services scene.
class HubEffect {
 public:
  virtual ~HubEffect() = default;
  virtual bool IsPlaying() const = 0;
  virtual void Play() = 0;  // with its children
  /// Stops emitting; with `clear` its particles go at once.
  virtual void Stop(bool clear) = 0;
};

/// A UI layer that the cheat console can hide.
class UiLayer {
 public:
  virtual ~UiLayer() = default;
  virtual void SetAlpha(float alpha) = 0;
};
