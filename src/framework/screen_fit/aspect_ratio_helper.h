// Picks the reference UI resolution (width, height) from the screen's aspect
// ratio, for the two mobile platforms.
#pragma once

#include <glm/glm.hpp>

#include "framework/singleton.h"

class AspectRatioHelper : public MonoSingleton<AspectRatioHelper> {
 public:
  /// The Android reference for the current screen; kept in `currentResolution`.
  glm::vec2 GetResolutionReference();
  glm::vec2 GetReferenceResolution_Android() const;
  glm::vec2 GetReferenceResolution_IOS() const;

  /// The same choices for a screen of `screen` pixels.
  static glm::vec2 ReferenceResolutionAndroid(glm::ivec2 screen);
  static glm::vec2 ReferenceResolutionIOS(glm::ivec2 screen);

  /// Whether two floats are equal within the usual tolerance of game code: a
  /// millionth of the larger, or eight of the smallest float steps.
  static bool Approximately(float a, float b);

  glm::vec2 currentResolution{0.0f};  // the last reference picked
};
