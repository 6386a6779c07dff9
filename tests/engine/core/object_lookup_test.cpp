// An object's answers about its own components and its activity are kept
// between questions: they must follow components joining and dying, and
// objects switched on and off or moved to another parent.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace engine {
namespace {

// Not a component itself: a lookup by this type has to find it as a second base of a component
// such as Tagged.
struct Marked {
  virtual ~Marked() = default;
  std::string mark;
};
struct Plain : Component {};
struct Tagged : Component, Marked {};

// Reads what its object and a child answer as it is switched on and off.
struct Watcher : Component {
  // Null while the watcher is being added, as OnEnable already runs then; that first call records
  // false.
  GameObject* child = nullptr;
  std::vector<bool> childActiveWhenEnabled;
  std::vector<bool> sawTaggedWhenDisabled;
  void OnEnable() override { childActiveWhenEnabled.push_back(child && child->ActiveInHierarchy()); }
  void OnDisable() override { sawTaggedWhenDisabled.push_back(Owner().Get<Tagged>() != nullptr); }
};

Tagged& AddTagged(GameObject& object, const std::string& mark) {
  auto& tagged = object.Add<Tagged>();
  tagged.mark = mark;
  return tagged;
}

// Joins the marks in the order the walk meets them, so a test can compare order and membership as
// one string.
std::string Marks(const GameObject& object) {
  std::string out;
  object.ForEachComponent<Marked>([&](Marked& m) { out += m.mark; });
  return out;
}

TEST(ObjectLookup, AnswersFollowComponentsJoiningAndDying) {
  World world;
  GameObject& object = world.CreateObject("o");
  object.Add<Plain>();
  EXPECT_EQ(object.Get<Marked>(), nullptr);  // "none" is kept too, until a component joins
  Tagged& a = AddTagged(object, "a");
  EXPECT_EQ(object.Get<Marked>(), &a);
  EXPECT_EQ(Marks(object), "a");
  AddTagged(object, "b");
  Tagged& c = AddTagged(object, "c");
  EXPECT_EQ(Marks(object), "abc");

  a.DestroySelf();  // dead at once: the next one answers
  // With several matches, Get gives the earliest joined that is still alive: b, once a is dead.
  EXPECT_EQ(object.Get<Marked>()->mark, "b");
  object.Get<Tagged>()->DestroySelf();
  EXPECT_EQ(object.Get<Tagged>(), &c);
  EXPECT_EQ(Marks(object), "c");
  // Ends a frame between two deaths, so the last component dies after the earlier ones have been
  // cleared away.
  world.Step(1 / 60.0f);
  c.DestroySelf();
  EXPECT_EQ(object.Get<Marked>(), nullptr);
  EXPECT_EQ(Marks(object), "");
  EXPECT_NE(object.Get<Plain>(), nullptr);
}

TEST(ObjectLookup, AComponentIsStillFoundByHooksOnItsWayOutAndNotAfter) {
  World world;
  GameObject& object = world.CreateObject("o");
  Watcher& watcher = object.Add<Watcher>();
  AddTagged(object, "t");
  object.Destroy();
  // The watcher is read after its own death. No step has run since Destroy, so its memory has not
  // been freed yet.
  EXPECT_EQ(watcher.sawTaggedWhenDisabled, std::vector<bool>{true});
  EXPECT_EQ(object.Get<Tagged>(), nullptr);
  EXPECT_EQ(object.Get<Watcher>(), nullptr);
}

TEST(ObjectLookup, ActivityFollowsSwitchesAndNewParents) {
  World world;
  GameObject& root = world.CreateObject("root");
  GameObject& middle = root.CreateChild("middle");
  GameObject& leaf = middle.CreateChild("leaf");
  GameObject& off = world.CreateObject("off");
  off.SetActive(false);
  struct Step {
    const char* what;
    std::function<void()> change;
    bool middleActive, leafActive;
  };
  // Each step starts from the tree the one before left. An object is active when it and all its
  // ancestors are switched on, so the leaf, though on by itself, goes inactive when its parent
  // moves under an inactive object.
  const Step steps[] = {
      {"root off", [&] { root.SetActive(false); }, false, false},
      {"leaf off under an inactive parent", [&] { leaf.SetActive(false); }, false, false},
      {"root on: the leaf stays off by itself", [&] { root.SetActive(true); }, true, false},
      {"leaf on", [&] { leaf.SetActive(true); }, true, true},
      {"middle under an inactive object", [&] { middle.SetParent(&off); }, false, false},
      {"middle to the scene's root", [&] { middle.SetParent(nullptr); }, true, true},
      {"middle back under root", [&] { middle.SetParent(&root); }, true, true},
  };
  for (const Step& step : steps) {
    step.change();
    // Both are asked after each step, so an answer kept from the last step would show as soon as
    // the tree changes.
    EXPECT_EQ(middle.ActiveInHierarchy(), step.middleActive) << step.what;
    EXPECT_EQ(leaf.ActiveInHierarchy(), step.leafActive) << step.what;
  }
  EXPECT_FALSE(off.CreateChild("made under an inactive parent").ActiveInHierarchy());
}

TEST(ObjectLookup, EnableHooksSeeTheWholeTreeSwitchedAlready) {
  World world;
  GameObject& root = world.CreateObject("root");
  Watcher& watcher = root.Add<Watcher>();
  // Two levels down, so a switch that reached just the direct children before calling the hooks
  // would be caught.
  watcher.child = &root.CreateChild("child").CreateChild("grandchild");
  // Drops the false recorded while the watcher was being added, before it had a child to look at.
  watcher.childActiveWhenEnabled.clear();
  root.SetActive(false);
  root.SetActive(true);
  // A single true: OnEnable ran once, and the grandchild already counted as active although the
  // switch was made at the root.
  EXPECT_EQ(watcher.childActiveWhenEnabled, std::vector<bool>{true});
}

}  // namespace
}  // namespace engine
