// The order of hooks and phases within a frame.
#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace engine {
namespace {

// Each hook writes through log, which is null at first, so the template has to set log before the
// first hook runs. The tag tells apart recorders that share one log.
struct Recorder : Component {
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void Awake() override { log->push_back(tag + ".Awake"); }
  void OnEnable() override { log->push_back(tag + ".OnEnable"); }
  void Start() override { log->push_back(tag + ".Start"); }
  void Update(float) override { log->push_back(tag + ".Update"); }
  void FixedUpdate(float) override { log->push_back(tag + ".Fixed"); }
  void LateUpdate(float) override { log->push_back(tag + ".Late"); }
  void OnDisable() override { log->push_back(tag + ".OnDisable"); }
  void OnDestroy() override { log->push_back(tag + ".OnDestroy"); }
};

TEST(Frame, HooksRunOnceTheTemplateIsWiredAndInFrameOrder) {
  std::vector<std::string> log;  // outlives the world: hooks run when it ends
  World world;
  world.Instantiate("root", [&](GameObject& root) {
    auto& a = root.Add<Recorder>();
    a.log = &log;
    a.tag = "a";
    log.push_back("built a");
    auto& b = root.CreateChild("child").Add<Recorder>();
    b.log = &log;
    b.tag = "b";
    log.push_back("built b");
  });
  world.AddSystem(Phase::Animate, [&](float) { log.push_back("animate"); });
  world.Step(0.02f);
  // Awake and OnEnable come as a pair for each component, parent before child, while Start waits
  // until both components are enabled. One step of 0.02 s holds a single fixed step, so Fixed
  // appears once for each, and the Animate system falls between Update and LateUpdate.
  const std::vector<std::string> expected = {"built a",    "built b",  "a.Awake", "a.OnEnable", "b.Awake",
                                             "b.OnEnable", "a.Start",  "b.Start", "a.Fixed",    "b.Fixed",
                                             "a.Update",   "b.Update", "animate", "a.Late",     "b.Late"};
  EXPECT_EQ(log, expected);
}

TEST(Frame, StepIsCappedAndFixedStepsFollowGameTime) {
  World world;
  int fixed = 0;
  world.AddSystem(Phase::FixedStep, [&](float) { ++fixed; });
  // Uncapped, 1 s would hold 1 / 0.02 = 50 fixed steps; capped, it holds 0.1 / 0.02 = 5.
  world.Step(1.0f);  // a hitch counts as 0.1 s: five fixed steps
  EXPECT_EQ(fixed, 5);
  EXPECT_FLOAT_EQ(world.time.deltaTime, Time::kMaxStep);
}

TEST(Frame, DestroyedObjectIsDeadAtOnceAndItsHooksRunOnce) {
  std::vector<std::string> log;  // outlives the world: hooks run when it ends
  World world;
  auto& object = world.Instantiate("o", [&](GameObject& o) {
    auto& r = o.Add<Recorder>();
    r.log = &log;
    r.tag = "r";
  });
  // Drops the entries of Awake and OnEnable, so that the check below sees nothing but the hooks of
  // the two Destroy calls.
  log.clear();
  object.Destroy();
  object.Destroy();
  EXPECT_FALSE(object.IsAlive());
  EXPECT_EQ(log, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
  world.Step(0.02f);
}

struct Persistent : Component {};

TEST(Frame, SceneLoadReplacesTheSceneButKeepsPersistentRoots) {
  World world;
  world.RegisterScene("Next", [](World& w) { w.CreateObject("fresh"); });
  auto& keep = world.CreateObject("keep");
  keep.Add<Persistent>();
  world.DontDestroyOnLoad(keep);
  auto& old = world.CreateObject("old");
  Ref<GameObject> oldRef(old), keepRef(keep);
  struct Loader : Component {};
  auto& loader = keep.Add<Loader>();
  bool loaded = false;
  // The lambda captures nothing and takes references as parameters: the closure is gone at the end
  // of this statement, while the parameters live on in the coroutine. The task belongs to a
  // component on the kept object, so it outlives the scene it replaces and can report the result.
  loader.Run([](World& w, bool& done) -> Task<> { done = co_await w.LoadScene("Next"); }(world, loaded));
  world.Step(0.02f);
  world.Step(0.02f);
  EXPECT_TRUE(loaded);
  EXPECT_FALSE(oldRef);
  EXPECT_TRUE(keepRef);
  EXPECT_EQ(world.ActiveScene().Name(), "Next");
  // The kept object is not counted among the new scene's roots.
  ASSERT_EQ(world.ActiveScene().Roots().size(), 1u);
  EXPECT_EQ(world.ActiveScene().Roots()[0]->name, "fresh");
}

}  // namespace
}  // namespace engine
