/*
 * Chooses once, at Start, whether the canvas scales by width or height, by comparing the
 * reference's aspect ratio with the screen's.
 */
#include "framework/screen_fit/auto_adjust_ui_scaler.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace {
constexpr float kMatchWidth = 0.0f;
constexpr float kMatchHeight = 1.0f;
constexpr std::string_view kTabletModel = "iPad";
}  // namespace

void AutoAdjustUIScaler::UpdateAspectRatio() {
  if (engine::ui::CanvasScaler* scaler = canvasScaler.Get())
    constantAspectRatio = scaler->referenceResolution.x / scaler->referenceResolution.y;
}

void AutoAdjustUIScaler::Start() {
  if (!canvasScaler) canvasScaler = Get<engine::ui::CanvasScaler>();
  engine::ui::CanvasScaler* scaler = canvasScaler.Get();
  if (!scaler) return;
  // Must precede the comparison: a ratio left at 0 would make every real screen match height.
  UpdateAspectRatio();
  const glm::ivec2 screen = GetWorld().input.ScreenSize();
  const float screenAspect = static_cast<float>(screen.x) / static_cast<float>(std::max(screen.y, 1));
  // For a 1080 by 1920 reference (0.5625), a 1080 by 2340 screen (0.46) matches width and a 1536
  // by 2048 one (0.75) height.
  const bool matchHeight = constantAspectRatio < screenAspect || deviceModel.find(kTabletModel) != std::string::npos;
  scaler->mode = engine::ui::CanvasScaler::Mode::MatchWidthOrHeight;
  scaler->match = matchHeight ? kMatchHeight : kMatchWidth;
}
