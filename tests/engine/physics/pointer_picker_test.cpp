/*
 * Queues pointer input in a real World, steps it frame by frame and compares the callbacks that
 * objects received with those expected, in order. The picker finds what lies under a pressed
 * pixel, and the Handler there appends a line such as "down near" to the fixture's log. The camera
 * looks along +z from z = -10, so a smaller z is nearer, and test pixels come from projecting
 * world points through that same camera.
 */
#include "engine/physics/pointer_picker.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/pointer_handler.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

struct Handler : Component, PointerHandler {
  explicit Handler(Log& log) : log(log) {}
  void OnPointerDown(const PointerEvent& e) override { log.push_back("down " + Owner().name); }
  void OnDrag(const PointerEvent& e) override { log.push_back("drag " + Owner().name); }
  void OnPointerUp(const PointerEvent& e) override { log.push_back("up " + Owner().name); }
  void OnPointerClick(const PointerEvent& e) override { log.push_back("click " + Owner().name); }
  Log& log;
};

/// Takes every press, as the UI does for what lies under a popup.
struct Popup {
  explicit Popup(World& world) {
    world.AddSystem(Phase::Input, [&world](float) {
      if (world.input.GetPointer(0).pressed) world.input.ConsumePress(0);
    });
  }
};

class PickerTest : public ::testing::Test {
 protected:
  PickerTest() {
    world.input.SetScreenSize(kScreen);
    GameObject& eye = world.CreateObject("camera");
    eye.transform.localPosition = {0, 0, -10};  // looking along +z
    eye.Add<Camera>();
  }

  /// A ball at `z` on the screen's centre line, `x` world units to the side.
  GameObject& Ball(const std::string& name, float x, float z, bool handler = true) {
    GameObject& o = world.CreateObject(name);
    o.transform.localPosition = {x, 0, z};
    o.Add<SphereCollider>().radius = 0.5f;
    if (handler) o.Add<Handler>(log);
    return o;
  }
  /// The pixel where the ray meets x at depth z (0 is the centre).
  glm::vec2 Pixel(float x, float z) const {
    const Camera* camera = world.FindObjectOfType<Camera>();
    // Viewport coordinates run 0..1 with y upwards while pixels count down from the top, hence 1 -
    // v.y: the centre, 0.5 and 0.5, becomes pixel 270, 480.
    const glm::vec3 v = camera->WorldToViewportPoint({x, 0, z}, kScreen);
    return {v.x * kScreen.x, (1 - v.y) * kScreen.y};
  }
  void Frame() { world.Step(1 / 60.0f); }

  static constexpr glm::ivec2 kScreen{540, 960};
  World world;
  ContactSystem contacts{world};
  Log log;
};

TEST_F(PickerTest, APressGoesToTheNearestColliderWithAHandler) {
  PointerPicker picker(world);
  Ball("far", 0, 5);
  Ball("near", 0, 2);
  Ball("plain", 0, 0, false);  // nearest of all, but nothing listens to it
  world.input.QueuePress(0, Pixel(0, 0));
  Frame();
  EXPECT_EQ(log, (Log{"down near"}));
}

TEST_F(PickerTest, DragAndReleaseGoToWhatWasPressed) {
  PointerPicker picker(world);
  Ball("left", -2, 0);
  Ball("right", 2, 0);
  struct Case {
    const char* name;
    float releaseAt;  // x of the release
    Log log;
  };
  const Case cases[] = {
      {"released over another", 2, {"down left", "drag left", "drag left", "up left"}},
      {"released where pressed", -2, {"down left", "drag left", "drag left", "up left", "click left"}},
  };
  for (const Case& c : cases) {
    // One picker and one pair of balls serve both cases, so the log must start empty and the case
    // before must have ended with its release.
    log.clear();
    world.input.QueuePress(0, Pixel(-2, 0));
    Frame();
    world.input.QueueMove(0, Pixel(0, 0));
    Frame();
    world.input.QueueMove(0, Pixel(c.releaseAt, 0));
    Frame();
    world.input.QueueRelease(0, Pixel(c.releaseAt, 0));
    Frame();
    // Nothing is queued for this extra frame; a callback that came late or twice would lengthen
    // the log and break the exact match.
    Frame();
    EXPECT_EQ(log, c.log) << c.name;
  }
}

TEST_F(PickerTest, APressThatTheInterfaceTookReachesNothing) {
  Popup popup(world);  // its system runs first, as the UI's does
  PointerPicker picker(world);
  Ball("hero", 0, 0);
  world.input.QueuePress(0, Pixel(0, 0));
  Frame();
  // With no object pressed, the release must bring neither an up nor a click.
  world.input.QueueRelease(0, Pixel(0, 0));
  Frame();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(picker.Pressed(), nullptr);
}

TEST_F(PickerTest, APressedObjectThatDiesHearsNoMore) {
  PointerPicker picker(world);
  GameObject& hero = Ball("hero", 0, 0);
  world.input.QueuePress(0, Pixel(0, 0));
  Frame();
  // Destroyed while still held: the move and the release that follow have no living target, so the
  // log stops at the press.
  hero.Destroy();
  world.input.QueueMove(0, Pixel(10, 0));
  Frame();
  world.input.QueueRelease(0, Pixel(10, 0));
  Frame();
  EXPECT_EQ(log, (Log{"down hero"}));
}

}  // namespace
