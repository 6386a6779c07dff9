/*
 * Draws an effect from a set of UI images, posed from a running clock as a swelling glow or as a
 * ring of sparks flying out. Play and Stop set the state and Update moves the clock on, and each
 * ends in Pose, which alone writes to the images. The images stay active while the effect plays or
 * some fade is left.
 */
#include "ui/hud/hud_effect.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Quorbel {

void HudEffect::Play() {
  playing = true;
  time = 0;
  fading = 0;
  Pose();
}

void HudEffect::Stop(bool clear) {
  if (!playing && fading <= 0) return;
  playing = false;
  // A burst gets no fade, so stopping one hides its sparks at once even when `clear` is false.
  fading = clear || kind == Kind::Burst ? 0.0f : kFadeOut;
  if (clear) time = 0;
  Pose();
}

void HudEffect::Update(float dt) {
  if (!playing && fading <= 0) return;
  time += dt;
  if (!playing) fading = std::max(0.0f, fading - dt);
  if (kind == Kind::Burst && time >= kBurstTime) playing = false;
  Pose();
}

void HudEffect::Pose() {
  const bool shown = playing || fading > 0;
  const size_t count = parts.size();
  for (size_t i = 0; i < count; ++i) {
    engine::ui::Image* part = parts[i].Get();
    if (!part) continue;
    part->Owner().SetActive(shown);
    if (!shown) continue;
    if (kind == Kind::Pulse) {
      const float swell = 0.5f + 0.5f * std::sin(time / kPulsePeriod * glm::two_pi<float>());
      const float scale = 1.0f + 0.12f * swell;
      part->Owner().transform.localScale = glm::vec3(scale, scale, 1.0f);
      part->colour.a = (0.55f + 0.35f * swell) * (playing ? 1.0f : fading / kFadeOut);
    } else {
      // Sparks leave the centre evenly spaced, slowing as they go, and fade.
      const float t = std::clamp(time / kBurstTime, 0.0f, 1.0f);
      const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(std::max<size_t>(count, 1));
      // At t = 0.5 this gives 1 - 0.25 = 0.75, so a spark halfway through its time is already
      // 112.5 units out.
      const float reach = kBurstReach * (1 - (1 - t) * (1 - t));
      if (auto* rect = part->Get<engine::ui::RectTransform>())
        rect->anchoredPosition = {std::cos(angle) * reach, std::sin(angle) * reach};
      const float scale = 1.2f - 0.7f * t;
      part->Owner().transform.localScale = glm::vec3(scale, scale, 1.0f);
      part->colour.a = 1 - t;
    }
  }
}

}  // namespace Quorbel
