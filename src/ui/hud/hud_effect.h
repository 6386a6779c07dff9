// A small effect drawn with the UI, for the HUD's storage box: a glow that
// pulses while it plays (the box is ready to take a dragged hero), or a burst of
// sparks thrown out once (a hero went in). Stopping lets a glow fade out, or
// clears it at once.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Image;
}

namespace Quorbel {

class HudEffect final : public engine::Component {
 public:
  enum class Kind { Pulse, Burst };

  static constexpr float kPulsePeriod = 0.8f;   // seconds of one swell of the glow
  static constexpr float kFadeOut = 0.25f;      // seconds a stopped glow takes to go
  static constexpr float kBurstTime = 0.6f;     // seconds of a burst
  static constexpr float kBurstReach = 150.0f;  // canvas units the sparks fly

  Kind kind = Kind::Pulse;
  bool playOnEnable = false;                          // plays whenever its object shows
  std::vector<engine::Ref<engine::ui::Image>> parts;  // the glow, or the sparks

  void Play();
  /// Stops emitting; `clear` removes what shows at once.
  void Stop(bool clear);
  bool IsPlaying() const { return playing; }
  /// Something still shows (a fading glow, or flying sparks).
  bool IsShowing() const { return playing || fading > 0; }

  void Awake() override { Pose(); }
  void OnEnable() override {
    if (playOnEnable) Play();
  }
  void Update(float dt) override;

 private:
  void Pose();
  bool playing = false;
  float time = 0;
  float fading = 0;  // seconds of fade left after a soft stop
};

}  // namespace Quorbel
