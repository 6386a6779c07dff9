// The level keeps and ticks its items: registration, the tick order, and
// deleted items leaving the list.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "battle/base/level_generic.h"
#include "battle/battle_world.h"

namespace {

// Drives a bare level and its items through registration, ticking and deletion. Each item counts
// its SetLevel, BeginLevel and EndLevel calls and appends its object's name to the level's ticked
// string, so one string comparison shows both who was ticked and in what order. The onTick hook
// lets a test change the item list in the middle of a pass. A second level type takes the same
// items, to show that an item's typed GetLevel() is null under a level of another kind.
struct TestItem;
struct TestLevel final : Base::LevelGeneric<TestLevel, TestItem> {
  std::string ticked;  // item names in tick order
};
struct OtherLevel final : Base::LevelGeneric<OtherLevel, TestItem> {};

struct TestItem final : Base::LevelItemGeneric<TestLevel, TestItem> {
  int setLevels = 0, begins = 0, ends = 0;
  std::function<void()> onTick;
  void SetLevel(Base::Level* l) override {
    ++setLevels;
    LevelItemGeneric::SetLevel(l);
  }
  void BeginLevel() override { ++begins; }
  void UpdateLevel(float) override {
    if (TestLevel* l = GetLevel()) l->ticked += Owner().name;
    if (onTick) onTick();
  }
  void EndLevel() override { ++ends; }
};

// Members are destroyed in reverse order, so the log capture outlives the world and still receives
// lines logged while the world is torn down. The level comes last because its initializer needs
// the world.
struct LevelBase : ::testing::Test {
  TestItem& Item(const std::string& name) { return world.CreateObject(name).Add<TestItem>(); }
  battle_test::CapturedLog quiet;
  engine::World world;
  TestLevel& level = world.CreateObject("level").Add<TestLevel>();
};

}  // namespace

TEST_F(LevelBase, AnItemRegisteredTwiceIsListedOnceAndBegunTwice) {
  TestItem& a = Item("a");
  level.AddItem(a);
  level.AddItem(a);
  EXPECT_EQ(level.Items().size(), 1u);
  EXPECT_EQ(a.setLevels, 1);
  EXPECT_EQ(a.begins, 2);
}

TEST_F(LevelBase, AnItemRegisteredDuringATickIsFirstTickedInTheNext) {
  TestItem& a = Item("a");
  TestItem& b = Item("b");
  a.onTick = [&] { level.AddItem(b); };
  level.AddItem(a);
  level.UpdateLevel(0.1f);
  EXPECT_EQ(level.ticked, "a");
  level.UpdateLevel(0.1f);
  EXPECT_EQ(level.ticked, "aab");
}

// The item moved into a freed place is ticked in the same pass, so ticked and left agree: with "a"
// deleted, d takes the first place and both read "dbc".
TEST_F(LevelBase, DeletedItemsAreSwappedOutEndedAndDestroyed) {
  const struct {
    const char* deleted;
    const char* ticked;
    const char* left;
  } cases[] = {
      {"", "abcd", "abcd"}, {"bd", "ac", "ac"},  // b's place goes to c, the last live one
      {"a", "dbc", "dbc"},  {"cd", "ab", "ab"}, {"abcd", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deleted);
    TestLevel& l = world.CreateObject("level").Add<TestLevel>();
    std::vector<TestItem*> all;
    for (const char* name : {"a", "b", "c", "d"}) {
      all.push_back(&Item(name));
      l.AddItem(*all.back());
    }
    for (TestItem* item : all)
      if (std::string(c.deleted).find(item->Owner().name) != std::string::npos) item->Deleted();
    l.UpdateLevel(0.1f);
    EXPECT_EQ(l.ticked, c.ticked);
    std::string left;
    for (const auto& ref : l.Items()) left += ref->Owner().name;
    EXPECT_EQ(left, c.left);
    for (TestItem* item : all)
      if (item->IsDeleted()) {
        EXPECT_EQ(item->ends, 1);
        EXPECT_FALSE(item->IsAlive());
      }
    world.Step(0.01f);  // frees what was destroyed
  }
}

TEST_F(LevelBase, AnItemOfAnotherLevelKindHasNoLevelAndALevelWithoutFlowOnlyLogs) {
  OtherLevel& other = world.CreateObject("other").Add<OtherLevel>();
  TestItem& a = Item("a");
  other.AddItem(a);
  EXPECT_EQ(a.GetLevel(), nullptr);
  a.SetWin();  // nothing to tell
  level.BeginLevel(false);
  EXPECT_EQ(level.GetDuration(), 0);
  level.SetWin();
  level.SetLose();
}
