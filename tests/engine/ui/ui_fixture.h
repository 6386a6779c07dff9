// A world with the UI running on a screen of a set size, and a pointer to press
// with. Pixels from the top left, as the platform reports them.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/render/image_store.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace engine::ui::testing {

struct UiStage {
  static constexpr float kFrame = 1 / 60.0f;

  UiStage() {
    assets.LoadCatalogue();
    world.Provide<Assets>(&assets);
    world.Provide<ImageStore>(&images);
    world.input.SetScreenSize(screen);
  }

  /// A root canvas one unit a pixel, so that canvas units read as pixels (y up).
  GameObject& PixelCanvas(int sortOrder = 0) {
    GameObject& root = AddCanvas(world, {.name = "canvas", .sortOrder = sortOrder});
    auto* scaler = root.Get<CanvasScaler>();
    scaler->mode = CanvasScaler::Mode::ConstantPixelSize;
    scaler->pixelScale = 1;
    return root;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  void Press(glm::vec2 at) {
    world.input.QueuePress(0, at);
    Step();
  }
  void Move(glm::vec2 at) {
    world.input.QueueMove(0, at);
    Step();
  }
  void Release(glm::vec2 at) {
    world.input.QueueRelease(0, at);
    Step();
  }
  void Tap(glm::vec2 at) {
    Press(at);
    Release(at);
  }
  /// Pixels from the top left of a point given in canvas units of a pixel canvas.
  glm::vec2 Pixel(glm::vec2 canvas) const { return {canvas.x, static_cast<float>(screen.y) - canvas.y}; }

  glm::ivec2 screen{540, 960};
  World world;
  ImageStore images;
  Assets assets{Assets::DefaultRoot(), images};
  UiSystem ui{world, assets};
};

class UiTest : public ::testing::Test, public UiStage {};

}  // namespace engine::ui::testing
