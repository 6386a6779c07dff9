// Where the board stands on the screen, for the layout tests: the frame of the
// two boards and their seats as the game's camera shows them on the 1080 x 1920
// reference canvas, centred on a canvas of another shape. And a backdrop that
// paints them (grass, frame, seats) under the UI, for pictures of the screens.
#pragma once

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"

namespace ui_test {

/// The seats' trapezoid on the reference canvas, in units down from the top:
/// narrower at the back row (the enemy's), wider at the front.
struct SeatArea {
  float top = 375, bottom = 1480;
  float topLeft = 195, topRight = 885;
  float bottomLeft = 70, bottomRight = 1010;
  float gapTop = 780, gapBottom = 880;  // between the two boards
};

/// The canvas of a screen: the reference, grown the other way (as the canvas scaler does).
inline float CanvasScale(glm::ivec2 screen) {
  return std::min(static_cast<float>(screen.x) / 1080.0f, static_cast<float>(screen.y) / 1920.0f);
}
inline glm::vec2 CanvasSize(glm::ivec2 screen) { return glm::vec2(screen) / CanvasScale(screen); }

/// Whether a rectangle of screen pixels (x, y from the top left, width, height) covers a seat.
inline bool CoversASeat(glm::vec4 pixels, glm::ivec2 screen) {
  const float scale = CanvasScale(screen);
  const glm::vec2 offset = (CanvasSize(screen) - glm::vec2(1080, 1920)) * 0.5f;
  const SeatArea a;
  const float x0 = pixels.x / scale - offset.x, x1 = (pixels.x + pixels.z) / scale - offset.x;
  const float y0 = pixels.y / scale - offset.y, y1 = (pixels.y + pixels.w) / scale - offset.y;
  const float low = std::min(y1, a.bottom);  // the trapezoid is widest at the lowest row the rectangle reaches
  if (low <= a.top || y0 >= a.bottom) return false;
  const float t = (low - a.top) / (a.bottom - a.top);
  const float left = a.topLeft + (a.bottomLeft - a.topLeft) * t;
  const float right = a.topRight + (a.bottomRight - a.topRight) * t;
  return x0 < right && x1 > left;
}

/// Grass, the board's frame and its seats, in canvas units of a full-screen graphic.
class BoardBackdrop final : public engine::ui::Graphic {
 public:
  BoardBackdrop() { raycastTarget = false; }

  void Paint(engine::ui::UiPainter& painter) override {
    const engine::ui::Rect area = painter.node->LocalRect();
    const glm::vec2 size = area.size;
    const glm::vec2 offset = (size - glm::vec2(1080, 1920)) * 0.5f;
    auto at = [&](float x, float down) { return area.min + glm::vec2(x + offset.x, size.y - (down + offset.y)); };
    auto quad = [&](glm::vec2 tl, glm::vec2 tr, glm::vec2 br, glm::vec2 bl, glm::vec4 colour) {
      engine::ui::UiQuad q{{tl, tr, br, bl}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
      painter.Add(q, colour, 0);
    };
    const glm::vec4 grassTop{0.42f, 0.72f, 0.30f, 1}, grassBottom{0.30f, 0.58f, 0.22f, 1};
    const glm::vec4 grass[4] = {grassTop, grassTop, grassBottom, grassBottom};
    engine::ui::UiQuad whole{
        {area.min + glm::vec2(0, size.y), area.min + size, area.min + glm::vec2(size.x, 0), area.min},
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    painter.Add(whole, grass, 0);

    const SeatArea a;
    auto edge = [&](float down, bool right, float grow) {
      const float t = (down - a.top) / (a.bottom - a.top);
      const float x =
          right ? a.topRight + (a.bottomRight - a.topRight) * t : a.topLeft + (a.bottomLeft - a.topLeft) * t;
      return at(x + (right ? grow : -grow), down);
    };
    const float frame = 22;
    quad(edge(a.top - frame, false, frame), edge(a.top - frame, true, frame), edge(a.bottom + frame, true, frame),
         edge(a.bottom + frame, false, frame), {0.62f, 0.40f, 0.20f, 1});
    // Three rows of five seats on each board, light and dark like a chequer.
    const float rows[2][4] = {{a.top, 510, 645, a.gapTop}, {a.gapBottom, 1060, 1260, a.bottom}};
    for (int side = 0; side < 2; ++side)
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
          const float d0 = rows[side][r], d1 = rows[side][r + 1];
          auto x = [&](float down, int col) {
            const float t = (down - a.top) / (a.bottom - a.top);
            const float l = a.topLeft + (a.bottomLeft - a.topLeft) * t,
                        rr = a.topRight + (a.bottomRight - a.topRight) * t;
            return l + (rr - l) * static_cast<float>(col) / 5.0f;
          };
          const bool light = (r + c) % 2 == 0;
          const glm::vec4 colour =
              side == 0 ? (light ? glm::vec4(0.96f, 0.86f, 0.66f, 1) : glm::vec4(0.92f, 0.80f, 0.58f, 1))
                        : (light ? glm::vec4(0.72f, 0.88f, 0.48f, 1) : glm::vec4(0.64f, 0.82f, 0.42f, 1));
          quad(at(x(d0, c), d0), at(x(d0, c + 1), d0), at(x(d1, c + 1), d1), at(x(d1, c), d1), colour);
        }
    const glm::vec4 gap{0.90f, 0.82f, 0.62f, 1};
    quad(edge(a.gapTop, false, 0), edge(a.gapTop, true, 0), edge(a.gapBottom, true, 0), edge(a.gapBottom, false, 0),
         gap);
  }
};

/// A canvas under everything else that paints the backdrop.
inline void AddBoardBackdrop(engine::World& world) {
  engine::GameObject& canvas = engine::ui::AddCanvas(world, {.name = "backdrop", .sortOrder = -100});
  canvas.Add<BoardBackdrop>();
}

}  // namespace ui_test
