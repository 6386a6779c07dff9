/*
 * Checks three singleton bases through small subclasses: one whose root instance can outlive scene
 * loads, one whose instance goes with its scene, and one that is looked up but never created. The
 * getters are static and take no world, so each test builds its own World and relies on that to
 * start without an instance. Components register themselves when they are added to an object; the
 * tests then compare what Instance() answers before and after a scene load, a quit or a second
 * world. Captured log lines tell a created or rejected instance from a silent one.
 */
#include "framework/singleton.h"

#include <gtest/gtest.h>

#include "framework/support/frames.h"
#include "framework/support/log_capture.h"

using engine::GameObject;
using engine::World;
using framework_test::LoadScene;
using framework_test::LogCapture;
using framework_test::StepFrames;

namespace hub_test {

// Counts its initialisations, so a test can tell an instance that was set up once from one whose
// setup was skipped.
class Hub : public MonoSingleton<Hub> {
 public:
  int inits = 0;

 protected:
  void InitSingleTon() override { ++inits; }
};

class KeepsOnQuit : public MonoSingleton<KeepsOnQuit> {
 public:
  void OnApplicationQuit() override {}  // replaces the base's: the instance stays registered
};

class Board : public NonPersistentSingleton<Board> {};

class Catalog : public SingletonMonoNoAutoGen<Catalog> {};

}  // namespace hub_test

using hub_test::Board;
using hub_test::Catalog;
using hub_test::Hub;
using hub_test::KeepsOnQuit;

namespace {

// Loads an empty scene in place of the current one and tells whether the object is still there.
// The Ref turns false once its object is destroyed, which a plain pointer could not show.
bool Survives(World& world, const engine::Ref<GameObject>& object) {
  world.RegisterScene("Next", [](World&) {});
  LoadScene(world, "Next");
  return static_cast<bool>(object);
}

TEST(MonoSingleton, FirstInstanceWinsAndADuplicateLosesOnlyItsComponent) {
  LogCapture log;
  World world;
  auto& first = world.CreateObject("first").Add<Hub>();
  auto& second = world.CreateObject("second");
  // The reference Add returns is dropped on purpose: the duplicate removes itself while
  // registering, and only the object that carried it stays.
  second.Add<Hub>();

  EXPECT_EQ(Hub::Instance(), &first);
  EXPECT_EQ(second.Get<Hub>(), nullptr);
  EXPECT_TRUE(second.IsAlive());
  EXPECT_EQ(log.Count("Another instance of hub_test::Hub is already exist! Destroying self..."), 1);
  EXPECT_EQ(first.inits, 1);
}

TEST(MonoSingleton, OnlyARootInstanceRegisteredBeforeAnyoneAskedSurvivesSceneLoads) {
  struct Case {
    const char* name;
    bool underParent;
    bool askFirst;  // the getter finds it before its own registration ran
    bool survives;
    int inits;
  };
  // In the third case the getter finds the hub by searching and stores it. When the hub then
  // registers, an instance is already held, so it neither runs InitSingleTon (inits stays 0) nor
  // moves out of the scene, and the next load destroys it.
  const Case cases[] = {
      {"root, registered first", false, false, true, 1},
      {"under a parent", true, false, false, 1},
      {"found by the getter first", false, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    Hub* hub = nullptr;
    engine::Ref<GameObject> object;
    // Registration waits until this callback returns. Adding the component to an object from
    // CreateObject would register it at once and leave no moment for the getter to come first.
    world.Instantiate("services", [&](GameObject& root) {
      GameObject& at = c.underParent ? root.CreateChild("child") : root;
      hub = &at.Add<Hub>();
      object = &at;
      if (c.askFirst) EXPECT_EQ(Hub::Instance(), hub);
    });
    EXPECT_EQ(Hub::Instance(), hub);
    EXPECT_EQ(hub->inits, c.inits);
    EXPECT_EQ(Survives(world, object), c.survives);
  }
}

TEST(MonoSingleton, GetterCreatesATemporaryRootThatSurvivesSceneLoads) {
  LogCapture log;
  World world;
  EXPECT_FALSE(Hub::IsTemporaryInstance());
  Hub* hub = Hub::Instance();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->Owner().name, "Singleton of Hub");
  EXPECT_TRUE(Hub::IsTemporaryInstance());
  EXPECT_EQ(log.Count("No instance of hub_test::Hub, a temporary one is created."), 1);
  EXPECT_EQ(hub->inits, 1);

  // Taken before the load, because the hub pointer alone could not tell whether its object had
  // been destroyed.
  const engine::Ref<GameObject> object(hub->Owner());
  EXPECT_TRUE(Survives(world, object));
  EXPECT_EQ(Hub::Instance(), hub);
}

TEST(MonoSingleton, QuitEmptiesTheInstanceUnlessTheSubclassKeepsItsOwnQuitHandler) {
  World world;
  auto& hub = world.CreateObject("hub").Add<Hub>();
  auto& keeper = world.CreateObject("keeper").Add<KeepsOnQuit>();
  // Quit leaves both components alive. What differs is the static reference: the base handler
  // empties Hub's, while the empty override leaves the one of KeepsOnQuit in place.
  world.Quit();
  // Hub's reference was emptied, so the getter searches again and finds the same component.
  EXPECT_EQ(Hub::Instance(), &hub);
  // The hub was found again, not created, so it does not carry the temporary mark.
  EXPECT_FALSE(Hub::IsTemporaryInstance());
  EXPECT_EQ(KeepsOnQuit::Instance(), &keeper);
}

TEST(MonoSingleton, EveryWorldStartsWithoutInstancesOrMarks) {
  LogCapture log;
  {
    World first;
    Hub::Instance();
    EXPECT_TRUE(Hub::IsTemporaryInstance());
  }
  // The first world has ended with its block, so the instance and mark left in static storage must
  // be gone by now.
  World second;
  EXPECT_FALSE(Hub::IsTemporaryInstance());
  auto& hub = second.CreateObject("hub").Add<Hub>();
  EXPECT_EQ(Hub::Instance(), &hub);
  EXPECT_EQ(hub.inits, 1);  // the mark of the earlier run does not carry over
}

TEST(NonPersistentSingleton, DuplicateGoesSilentlyAndTheNextSceneReplacesTheDestroyedInstance) {
  LogCapture log;
  World world;
  world.RegisterScene("Level", [](World& w) { w.CreateObject("board").Add<Board>(); });
  world.RegisterScene("Empty", [](World&) {});

  LoadScene(world, "Level");
  Board* first = Board::Instance();
  ASSERT_NE(first, nullptr);
  auto& duplicate = world.CreateObject("duplicate");
  duplicate.Add<Board>();
  EXPECT_EQ(duplicate.Get<Board>(), nullptr);
  EXPECT_EQ(log.Lines().size(), 0u);

  // The destroyed instance still counts as held: nothing is created in its place.
  LoadScene(world, "Empty");
  EXPECT_EQ(Board::Instance(), nullptr);
  EXPECT_EQ(world.FindObjectOfType<Board>(), nullptr);

  // A board that registers itself may take the place of a destroyed one, although the getter alone
  // would not create a replacement.
  LoadScene(world, "Level");
  Board* second = Board::Instance();
  ASSERT_NE(second, nullptr);
  // The board stays in the level's own scene, which is why the next load takes it away.
  EXPECT_NE(second->Owner().GetScene(), &world.PersistentScene());
}

TEST(NonPersistentSingleton, GetterCreatesOneThatDoesNotSurviveSceneLoads) {
  LogCapture log;
  World world;
  Board* board = Board::Instance();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->Owner().name, "Singleton of Board");
  EXPECT_EQ(log.Count("No instance of hub_test::Board, a temporary one is created."), 1);
  EXPECT_FALSE(Survives(world, engine::Ref<GameObject>(board->Owner())));
}

TEST(SingletonMonoNoAutoGen, IsFoundNeverCreatedAndAnswersNothingOnceQuitting) {
  World world;
  // Asking with no component in the world gives null, and the search on the next line shows that
  // asking added none.
  EXPECT_EQ(Catalog::Instance(), nullptr);
  EXPECT_EQ(world.FindObjectOfType<Catalog>(), nullptr);

  auto& catalog = world.CreateObject("catalog").Add<Catalog>();
  EXPECT_EQ(Catalog::Instance(), &catalog);
  EXPECT_TRUE(Catalog::IsInstanceValid());

  world.Quit();
  // The catalog is still alive here, yet the getter answers null once the world is quitting, so
  // code that runs during shutdown has to check the result.
  EXPECT_EQ(Catalog::Instance(), nullptr);
  EXPECT_TRUE(catalog.IsAlive());
}

}  // namespace
