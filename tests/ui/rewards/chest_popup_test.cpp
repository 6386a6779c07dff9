// The chest opening on its own: the rewards are stored before any animation,
// one card comes per opening, the gold card ends the result, and the closing
// tap runs the hide action once.
#include "ui/rewards/chest_popup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/data/master_rows.h"
#include "core/profile/user_profile.h"
#include "engine/views/popup.h"
#include "ui/support/hud_stage.h"
#include "ui/templates/rewards_templates.h"

namespace ui_test {
namespace {

using Quorbel::ChestPopup;
using Quorbel::RewardChest;

class Chests : public HudStage {
 protected:
  Chests() {
    Quorbel::templates::RegisterRewardPopups(*views);
    world.Provide<Quorbel::MasterRows>(&rows);
  }
  ChestPopup& Open(std::vector<std::string> rewards, const char* name = "Silver Chest") {
    auto* popup = views->ShowPopup("OpenRewardPopup")->Owner().Get<ChestPopup>();
    popup->SetChestData({.Chest_Id = "C", .Chest_Name = name}, std::move(rewards), [this] { ++hidden; });
    return *popup;
  }
  /// Taps until `popup` has made `cards` cards, or gives up.
  void TapUntilCards(ChestPopup& popup, int cards) {
    for (int i = 0; i < 20 && popup.CardsMade() < cards; ++i) {
      Tap("anywhere");
      Wait(0.5f);
    }
  }
  int hidden = 0;
  Quorbel::DatabaseRows rows{std::make_shared<Quorbel::Data::MemoryDatabase>(
      std::make_shared<Quorbel::Data::Tables::CharacterDataTable>(
          std::vector<Quorbel::Data::CharacterData>{{.ID = "M3", .Name = "Badger", .Group = "G0", .Stars = 2}}),
      std::make_shared<Quorbel::Data::Tables::GroupDataTable>())};
};

TEST_F(Chests, OpensCardByCardWithTheRewardsStoredFirst) {
  Profile().SetInGameCurrency(100);
  Profile().SetTemporaryHeroes({"R1"});  // from an earlier chest, still waiting
  ChestPopup& popup = Open({"G1500", "M3|2"});
  EXPECT_EQ(Profile().InGameCurrency(), 1600);
  EXPECT_EQ(Profile().TemporaryHeroes(), (std::vector<std::string>{"R1", "M3", "M3"}));

  Wait(1.5f);  // the chest drops in and opens once by itself
  EXPECT_EQ(popup.CardsMade(), 1);
  Tap("anywhere");  // the first card is still out: nothing more comes
  Wait(0.6f);
  EXPECT_EQ(popup.CardsMade(), 1);
  Wait(2);
  TapUntilCards(popup, 2);
  ASSERT_EQ(popup.CardsMade(), 2);
  Wait(3);
  ASSERT_EQ(popup.GetState(), ChestPopup::State::Result);
  EXPECT_TRUE(ShowsLabel("X2"));
  EXPECT_TRUE(ShowsLabel("Badger"));  // the hero's name, not its id
  EXPECT_FALSE(ShowsLabel("M3"));

  // Heroes first, the gold card last.
  std::vector<bool> order;
  for (const auto& child : popup.Owner().Find("stage/result")->Children())
    if (const auto* card = child->Get<RewardChest>()) {
      order.push_back(card->isGold);
      if (card->isGold) continue;
      const auto lit = std::count_if(card->stars.begin(), card->stars.end(),
                                     [](const auto& star) { return star && star->ActiveInHierarchy(); });
      EXPECT_EQ(lit, 2) << "the hero card shows its hero's stars";
    }
  EXPECT_EQ(order, (std::vector<bool>{false, true}));

  Tap("anywhere");
  Tap("anywhere");
  Wait(1);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(views->IsQueued("OpenRewardPopup"));
}

TEST_F(Chests, AnEmptyRollOrNoChestStillEndsInAPopupThatCloses) {
  for (const std::vector<std::string>& rewards : {std::vector<std::string>{}, std::vector<std::string>{"X9"}}) {
    hidden = 0;
    ChestPopup& popup = Open(rewards);
    Wait(3);
    EXPECT_EQ(popup.GetState(), ChestPopup::State::Result) << rewards.size();
    Tap("anywhere");
    Wait(1);
    EXPECT_EQ(hidden, 1) << rewards.size();
  }
  // Shown with no chest given at all.
  views->ShowPopup("OpenRewardPopup");
  Wait(3);
  ASSERT_TRUE(Tap("anywhere"));
  Wait(1);
  EXPECT_FALSE(views->IsQueued("OpenRewardPopup"));
}

}  // namespace
}  // namespace ui_test
