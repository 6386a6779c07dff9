// The world's answers about components by type stay right as components come
// and go after the first question about a type, which keeps its own list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace engine {
namespace {

struct Marked {
  virtual ~Marked() = default;
  std::string mark;
};
struct Plain : Component {};
struct Tagged : Component, Marked {};  // found through an interface that is not a component

std::string Marks(const World& world, bool includeInactive = false) {
  std::string out;
  for (Marked* m : world.FindObjectsOfType<Marked>(includeInactive)) out += m->mark;
  return out;
}

Tagged& AddTagged(World& world, const std::string& mark, GameObject* parent = nullptr) {
  auto& tagged = world.CreateObject(mark, parent).Add<Tagged>();
  tagged.mark = mark;
  return tagged;
}

TEST(ObjectsOfType, ListFollowsComponentsMadeAndDestroyedAfterTheFirstQuestion) {
  World world;
  world.CreateObject("plain").Add<Plain>();
  AddTagged(world, "a");
  EXPECT_EQ(Marks(world), "a");  // the list for the type is made here

  Tagged& b = AddTagged(world, "b");
  GameObject& holder = world.CreateObject("holder");
  AddTagged(world, "c", &holder);
  AddTagged(world, "d");
  EXPECT_EQ(Marks(world), "abcd");

  b.DestroySelf();  // gone at once, before the end of the frame frees it
  holder.SetActive(false);
  EXPECT_EQ(Marks(world), "ad");
  EXPECT_EQ(Marks(world, true), "acd");
  world.Step(1 / 60.0f);
  AddTagged(world, "e");
  EXPECT_EQ(Marks(world, true), "acde");
  EXPECT_EQ(world.FindObjectOfType<Marked>()->mark, "a");
  EXPECT_EQ(world.FindObjectsOfType<Plain>().size(), 1u);
}

TEST(ObjectsOfType, WalkStopsWhenAskedAndSkipsWhatItMakes) {
  World world;
  for (const char* mark : {"a", "b", "c"}) AddTagged(world, mark);
  std::string seen;
  world.ForEachObjectOfType<Marked>([&](Marked& m) {
    seen += m.mark;
    AddTagged(world, m.mark + "'");  // made during the walk: next walk's
  });
  EXPECT_EQ(seen, "abc");
  seen.clear();
  world.ForEachObjectOfType<Marked>([&](Marked& m) {
    seen += m.mark;
    return m.mark != "b";
  });
  EXPECT_EQ(seen, "ab");
  EXPECT_EQ(Marks(world), "abca'b'c'");
}

}  // namespace
}  // namespace engine
