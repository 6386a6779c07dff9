// The gold reward popups on their own: what each button pays, and the
// payment when no coin can fly.
#include "ui/rewards/reward_popup.h"

#include "core/profile/user_profile.h"
#include "engine/views/popup.h"
#include "framework/flyers/flyer_manager.h"
#include "ui/support/hud_stage.h"
#include "ui/templates/rewards_templates.h"

namespace ui_test {
namespace {

class RewardPopups : public HudStage {
 protected:
  RewardPopups() { Quorbel::templates::RegisterRewardPopups(*views); }
  /// The bonus level's popup offering `gold`, shown.
  Quorbel::RewardPopup& ShowBonus(int gold) {
    Profile().SetInGameCurrency(1000);
    engine::Popup* popup = views->ShowPopup("BonusReward");
    auto* reward = popup->Owner().Get<Quorbel::RewardPopup>();
    reward->SetGold(gold);
    Wait(0.5f);
    return *reward;
  }
};

TEST_F(RewardPopups, TheBonusGoldIsAlreadyPaidCollectClosesAndTheAdAddsItOnce) {
  struct Case {
    const char* button;
    bool adReady;
    int paid;  // gold added
    bool closes;
  };
  const Case cases[] = {
      {"collect", false, 0, true},
      {"watch", true, 1200, true},
      {"watch", false, 0, false},  // a failed ad: nothing paid, the buttons work again
  };
  for (const Case& c : cases) {
    ads.rewardedReady["RW_HighCPM"] = c.adReady;
    Quorbel::RewardPopup& popup = ShowBonus(1200);
    ASSERT_TRUE(Tap(c.button)) << c.button;
    if (c.adReady) ads.Complete();
    Wait(3);
    EXPECT_EQ(Profile().InGameCurrency(), 1000 + c.paid) << c.button;
    EXPECT_EQ(views->IsQueued("BonusReward"), !c.closes) << c.button;
    if (!c.closes) {
      EXPECT_FALSE(popup.IsLocked());
      ASSERT_TRUE(Tap("collect"));
      Wait(1);
    }
  }
}

TEST_F(RewardPopups, WhenNoCoinCanFlyTheGoldIsPaidAtOnce) {
  // A flyer manager with no coins to launch.
  world.CreateObject("Flyers").Add<Tervalo::GameFramework::FlyerManager>();
  ads.rewardedReady["RW_HighCPM"] = true;
  ShowBonus(500);
  ASSERT_TRUE(Tap("watch"));
  ads.Complete();
  Step(2);
  EXPECT_EQ(Profile().InGameCurrency(), 1500);
  Wait(1);
  EXPECT_FALSE(views->IsQueued("BonusReward"));
}

}  // namespace
}  // namespace ui_test
