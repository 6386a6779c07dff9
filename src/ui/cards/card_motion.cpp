/*
 * Runs three small per-frame jobs that write straight into a transform or a rect. Two turn their
 * owner about z on unscaled time, so game speed does not change their pace; the third sizes a
 * panel in LateUpdate.
 */
#include "ui/cards/card_motion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Quorbel {

namespace {

void Turn(engine::Component& c, float degrees) {
  c.Owner().transform.localRotation = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

}  // namespace

void Spin::Update(float) {
  angle = std::fmod(angle + speed * GetWorld().time.unscaledDeltaTime, 360.0f);
  Turn(*this, angle);
}

void Wobble::Update(float) {
  time = std::fmod(time + GetWorld().time.unscaledDeltaTime, period);
  Turn(*this, degrees * std::sin(glm::two_pi<float>() * time / period));
}

void FitPanelHeight::LateUpdate(float) {
  engine::ui::RectTransform* rect = panel.Get();
  const engine::ui::Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
  if (!canvas) return;
  // With the defaults, a canvas 2000 high gives 1540, and one 1600 high gives 1140, raised to
  // 1340.
  rect->sizeDelta.y = std::clamp(canvas->Area().size.y - margin, least, most);
}

}  // namespace Quorbel
