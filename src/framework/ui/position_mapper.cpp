/*
 * The viewport conversions rest on Area: the canvas's rectangle, or the whole screen in pixels
 * when no canvas is set. Canvas points and camera points both become a 0..1 viewport point first,
 * and ViewportPointToCanvasPosition turns that into an offset from the middle of the area.
 */
#include "framework/ui/position_mapper.h"

#include "engine/scene/world.h"

engine::ui::Rect PositionMapper::Area() const {
  if (canvasRect) return canvasRect->Area();
  const glm::ivec2 screen = GetWorld().input.ScreenSize();
  return {{0.0f, 0.0f}, glm::vec2(screen)};
}

glm::vec3 PositionMapper::WorldUIToViewPortPosition(const glm::vec3& point) const {
  const engine::ui::Rect area = Area();
  // The floor on the size keeps the division finite for an area of zero width or height.
  const glm::vec2 v = (glm::vec2(point) - area.min) / glm::max(area.size, glm::vec2(1e-6f));
  return {v, point.z};
}

glm::vec3 PositionMapper::ViewPortToWorldUIPosition(const glm::vec3& viewport) const {
  const engine::ui::Rect area = Area();
  return {area.min + glm::vec2(viewport) * area.size, viewport.z};
}

glm::vec3 PositionMapper::ScreenToUIWorldPosition(const glm::vec3& pixel) const {
  if (canvasRect) return {canvasRect->FromScreen(glm::vec2(pixel)), pixel.z};
  const glm::ivec2 screen = GetWorld().input.ScreenSize();
  // Pixels count down and canvas points count up: on a screen 1920 high, pixel y 100 becomes 1820.
  return {pixel.x, static_cast<float>(screen.y) - pixel.y, pixel.z};
}

glm::vec3 PositionMapper::ViewportPointToCanvasPosition(float x, float y) const {
  // The viewport spans the whole screen; the canvas may keep clear of an edge.
  const engine::ui::Rect area = Area();
  const engine::ui::Canvas* canvas = canvasRect.Get();
  // Pixels over scale give canvas units: 1080 x 2160 at scale 2 is 540 x 1080. With an area of 540
  // x 1000 from (0, 0), viewport (0.5, 0.5) gives (0, 40).
  const glm::vec2 screen = canvas && canvas->Scale() > 0 ? glm::vec2(canvas->Screen()) / canvas->Scale() : area.size;
  const glm::vec2 at = glm::vec2(x, y) * screen - (area.min + area.size * 0.5f);
  return {at.x, at.y, 0.0f};
}

glm::vec3 PositionMapper::WorldUIToCanvasPositon(const glm::vec3& point) const {
  const glm::vec3 viewport = WorldUIToViewPortPosition(point);
  return ViewportPointToCanvasPosition(viewport.x, viewport.y);
}

glm::vec3 PositionMapper::WorldToCanvasPosition(const glm::vec3& point, const engine::Camera& camera) const {
  const glm::vec3 viewport = camera.WorldToViewportPoint(point, GetWorld().input.ScreenSize());
  return ViewportPointToCanvasPosition(viewport.x, viewport.y);
}
