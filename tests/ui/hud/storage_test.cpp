// The storage strip: a slot per stored hero up to the capacity, the buy-a-slot
// cell, taps that put a stored hero back on the board, and the box that opens
// under a dragged hero.
#include "core/profile/user_profile.h"
#include "engine/ui/scroll_view.h"
#include "ui/hud/storage_item.h"
#include "ui/support/hud_stage.h"

namespace ui_test {
namespace {

using Quorbel::StorageItem;

// The storage tests' fixture. Stock() fills the profile first, then Open() starts the level and
// opens the strip over it; cells are then looked up by name among the strip's children.
class Storage : public HudStage {
 protected:
  // Heroes go in before the capacity is raised, forced past the limit. The loop only ever raises
  // the capacity, so a number below the current one changes nothing.
  void Stock(std::vector<std::string> heroes, int capacity) {
    for (auto& hero : heroes) Profile().AddToStorage(hero, true);
    while (Profile().StorageCapacity() < capacity) Profile().IncreaseStorageCapacity();
    // Open() starts level index 9, below the level that shows the box by itself, so the box has to
    // be unlocked here.
    Profile().SetIsActiveChest(true);
  }
  void Open() {
    Start(9, 0);
    ShowInitialUi();
    hud->ToggleInventory();
    // The strip scrolls over time; the extra 0.1 s lets it come to rest before positions are read.
    Wait(Quorbel::HUD::kScrollTime + 0.1f);
  }
  /// The strip's cells in order, by the driver's names.
  std::vector<std::string> Cells() {
    std::vector<std::string> names;
    // Dead and hidden children are left out, so the list holds just the cells in use, in child
    // order.
    for (auto& child : hud->storageContent->Children())
      if (child->IsAlive() && child->ActiveSelf()) names.push_back(child->name);
    return names;
  }
  // Unlike Cells(), this does not skip hidden children. It gives null when no cell has the name.
  StorageItem* Slot(const std::string& name) {
    for (auto& child : hud->storageContent->Children())
      if (child->name == name) return child->Get<StorageItem>();
    return nullptr;
  }
};

TEST_F(Storage, ItShowsEachStoredHeroThenTheFreeSlotsThenTheBuyCell) {
  Stock({"M2", "R4", "M7"}, 5);
  Open();
  EXPECT_TRUE(ShowsLabel("3/5"));
  EXPECT_EQ(Cells(), (std::vector<std::string>{"slot:1", "slot:2", "slot:3", "slot:4", "slot:5", "slot:buy"}));
  EXPECT_FALSE(Slot("slot:3")->IsEmpty());
  EXPECT_TRUE(Slot("slot:4")->IsEmpty());
  EXPECT_EQ(Slot("slot:5")->slotNumber->Plain(), "5");
  // The target is (heroes - 1) / capacity: (3 - 1) / 5 = 0.4. The real position is animated, hence
  // the tolerance below.
  EXPECT_FLOAT_EQ(hud->LastScrollTarget(), 0.4f);
  EXPECT_NEAR(hud->inventoryScroll->ScrollPosition().x, 0.4f, 0.01f);
}

TEST_F(Storage, AnEmptyStripScrollsToItsStart) {
  Stock({}, 5);
  Open();
  EXPECT_TRUE(ShowsLabel("0/5"));
  EXPECT_FLOAT_EQ(hud->LastScrollTarget(), -0.2f);  // (0 - 1) / 5: held at the start
  EXPECT_FLOAT_EQ(hud->inventoryScroll->ScrollPosition().x, 0.0f);
}

TEST_F(Storage, HeroesForcedInBeyondTheCapacityEachGetASlot) {
  // Four heroes against a capacity of 2: the slots follow the larger number, while the label keeps
  // both as they are.
  Stock({"M1", "M2", "R1", "R2"}, 2);
  Open();
  EXPECT_TRUE(ShowsLabel("4/2"));
  // The buy cell stays where it stood, ahead of the slots.
  EXPECT_EQ(Cells(), (std::vector<std::string>{"slot:buy", "slot:1", "slot:2", "slot:3", "slot:4"}));
}

TEST_F(Storage, ATapPutsAStoredHeroBackOnTheBoard) {
  Stock({"M2", "R4"}, 3);
  Open();
  ASSERT_TRUE(Tap("slot:1"));
  EXPECT_EQ(level->placed, std::vector<std::string>{"M2"});
  EXPECT_EQ(Profile().StorageCount(), 1);
  // The heroes behind the removed one move up, so R4 is now at index 0.
  EXPECT_EQ(Profile().GetStorageItemAt(0), "R4");
  EXPECT_EQ(level->calls.back(), "save");
  Step(3);
  EXPECT_TRUE(ShowsLabel("1/3"));

  ASSERT_TRUE(Tap("slot:3"));  // an empty slot does nothing
  EXPECT_EQ(level->placed.size(), 1u);
}

TEST_F(Storage, AFullBoardLeavesTheStripAsItIs) {
  Stock({"M2"}, 2);
  Open();
  level->fullBoard = true;
  ASSERT_TRUE(Tap("slot:1"));
  EXPECT_EQ(WarningText(), "Your board is full");
  EXPECT_TRUE(level->placed.empty());
  EXPECT_EQ(Profile().StorageCount(), 1);
}

TEST_F(Storage, AWatchedAdAddsASlotAndASecondTapWhileItRunsDoesNothing) {
  ads.rewardedReady["RW_HighCPM"] = true;
  Stock({"M2"}, 1);
  Open();
  ASSERT_TRUE(Tap("slot:buy"));
  // The second tap still lands on the cell, but only one ad may be running.
  ASSERT_TRUE(Tap("slot:buy"));
  EXPECT_EQ(ads.shown.size(), 1u);
  // The name carries the slot being bought: capacity 1 makes it 2, which is also the capacity
  // after the ad.
  EXPECT_EQ(level->calls.back(), "watch unlock_storage_2 -1");
  ads.Complete();
  EXPECT_EQ(Profile().StorageCapacity(), 2);
  EXPECT_EQ(level->calls.back(), "success unlock_storage_2 -1");
  EXPECT_FALSE(Profile().IsDirty());  // saved at once
  Step(3);
  EXPECT_TRUE(ShowsLabel("1/2"));
  EXPECT_FALSE(hud->IsStorageLocked());
}

TEST_F(Storage, TheBoxShowsFromLevelFiftyOrOnceUnlocked) {
  struct Case {
    int levelIndex;
    bool unlocked;
    bool shown;
  };
  // The index counts from 0, so 49 is level fifty and 48 the last one without the box. Index 3
  // shows it through the unlock alone.
  for (const Case& c : {Case{48, false, false}, Case{49, false, true}, Case{3, true, true}}) {
    SCOPED_TRACE(c.levelIndex);
    // Set in every case, false included, so that no case leans on the flag of the one before.
    Profile().SetIsActiveChest(c.unlocked);
    Start(c.levelIndex, 0);
    ShowInitialUi();
    EXPECT_EQ(Reachable("storage"), c.shown);
    mainView->Owner().Destroy();
    Step();
  }
}

TEST_F(Storage, TheStripOpensUnderADraggedHeroAndClosesWhenItLeaves) {
  Stock({}, 1);
  Start(9, 0);
  ShowInitialUi();
  const auto* box = Find("storage");
  ASSERT_NE(box, nullptr);
  // The rectangle is x, y, width, height in screen pixels, so this is the middle of the box.
  const glm::vec2 over(box->rect.x + box->rect.z * 0.5f, box->rect.y + box->rect.w * 0.5f);
  level->dragging = true;  // a hero is carried from the board (the press is not the UI's)
  world.input.QueueMove(0, over);
  Step();
  EXPECT_TRUE(hud->IsShowingInventory());
  EXPECT_TRUE(hud->IsHoverInventoryButton());
  // Only the height changes: the pointer moves off the box while the hero is still being dragged,
  // and that alone must close the strip.
  world.input.QueueMove(0, {over.x, 200});
  Step();
  EXPECT_FALSE(hud->IsShowingInventory());
}

}  // namespace
}  // namespace ui_test
