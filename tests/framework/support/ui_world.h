// A world with the UI, the view manager and tweens running, on a phone-sized
// screen, for the view and popup helpers.
#pragma once

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/render/image_store.h"
#include "engine/scene/world.h"
#include "engine/tween/tweener.h"
#include "engine/ui/ui_system.h"
#include "engine/views/view_manager.h"
#include "framework/support/frames.h"

namespace framework_test {

class UiWorld : public ::testing::Test {
 protected:
  UiWorld() {
    assets.LoadCatalogue();
    world.Provide<engine::Assets>(&assets);
    world.Provide<engine::ImageStore>(&images);
    world.input.SetScreenSize({540, 960});
    views = &engine::ViewManager::Create(world);
  }

  void Step(int frames = 1) { StepFrames(world, frames); }
  /// Enough real time for any show or hide animation to end.
  void Settle() { StepFrames(world, 30); }

  engine::World world;
  engine::ImageStore images;
  engine::Assets assets{engine::Assets::DefaultRoot(), images};
  engine::ui::UiSystem ui{world, assets};
  engine::Tweener tweener{world};
  engine::ViewManager* views = nullptr;
};

}  // namespace framework_test
