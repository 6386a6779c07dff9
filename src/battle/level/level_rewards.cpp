// What the level asks of the reward systems: unlocking them, opening the daily
// reward by itself once a run, and offering the offline gold.
#include "battle/level/level.h"
#include "core/hub/game_master.h"
#include "core/rewards/daily_reward.h"
#include "core/rewards/notification_helper.h"
#include "core/rewards/offline_reward_system.h"
#include "engine/scene/world.h"
#include "framework/sound/sound_helper.h"
#include "framework/ui/ui_name_constants.h"

namespace Quorbel {

namespace {

constexpr float kOfflineGoldTimer = 0.5f;  // seconds between offline-gold checks

/// The daily reward opens by itself at most once a run, whichever level is playing.
struct DailyShownThisRun final : engine::Component {};

}  // namespace

void Level::CheckUnlockOfflineAndDaily() {
  engine::World& world = GetWorld();
  GameMaster* hub = Hub();
  if (!hub) return;
  auto* offline = world.FindObjectOfType<Rewards::OfflineRewardSystem>(true);
  // Setting IsUnlocked closes this branch for later calls, so the notification set-up inside it
  // runs only along with the unlocking.
  if (levelNumber > kLevelAfterTutorial && offline && !offline->IsUnlocked) {
    offline->IsUnlocked = true;
    UserProfile& profile = hub->GetUserProfile();
    auto* notifications = world.FindObjectOfType<Rewards::NotificationHelper>(true);
    if (!profile.IsRequestNotification() && notifications) {
      const bool permission = notifications->IsGrantedPermission();
      auto* sound = world.FindObjectOfType<Tervalo::GameFramework::SoundHelper>(true);
      // The setting can only be flipped, so it is flipped only when it differs: permission granted
      // with the setting off turns it on, while equal values stay untouched.
      if (sound && sound->GetSoundSettings().IsNotificationOn() != permission)
        sound->GetSoundSettings().ToggleNotification();
      notifications->UpdateNotificationSetting(permission);
      profile.SetIsRequestNotification(true);
    }
  }
  auto* daily = world.FindObjectOfType<Rewards::DailyReward>(true);
  if (daily && !daily->IsUnlocked && hub->ShouldActiveDailyReward()) daily->IsUnlocked = true;
}

// The callback holds a Ref, not a bare pointer, because the popup may close after this level has
// gone; then it does nothing.
void Level::PlaceChestHeroesWhenDailyCloses(Rewards::DailyReward& daily) {
  const engine::Ref<Level> self(this);
  daily.nextPopupOnHide = [self] {
    if (Level* level = self.Get()) level->Run(level->AddTemporaryHeroesToBoard());
  };
}

void Level::CheckShouldShowDailyReward() {
  engine::World& world = GetWorld();
  GameMaster* hub = Hub();
  auto* daily = world.FindObjectOfType<Rewards::DailyReward>(true);
  GameFlow* flow = Game();
  // Everything the popup needs is checked before the marker is added, so a call that comes too
  // early does not use up the run's one showing.
  if (!hub || !daily || !flow || !daily->IsInitialized() || !hub->ShouldActiveDailyReward()) return;
  if (daily->Owner().Get<DailyShownThisRun>() || !daily->IsRewardReady(daily->Now())) return;
  // The marker sits on the daily reward's object rather than on the level, so another level that
  // finds the same object sees it too.
  daily->Owner().Add<DailyShownThisRun>();
  PlaceChestHeroesWhenDailyCloses(*daily);
  flow->ShowPopup(std::string(Tervalo::GameFramework::UI::UINameConstants::DailyReward));
}

// Counts down over calls and checks on the first call that finds the ticker at zero or below. With
// dt 0.25, two calls take 0.5 to 0 and the third checks.
void Level::CheckShowGoldOfflinePopup(float dt) {
  if (levelNumber <= kLevelAfterTutorial) return;
  if (offlineGoldTicker > 0) {
    offlineGoldTicker -= dt;
    return;
  }
  offlineGoldTicker = kOfflineGoldTimer;
  auto* offline = GetWorld().FindObjectOfType<Rewards::OfflineRewardSystem>(true);
  GameFlow* flow = Game();
  // The offer waits while other popups are queued; a later check tries again.
  if (offline && flow && offline->ShouldShowPopup() && flow->IsPopupQueueEmpty())
    flow->ShowPopup(std::string(Tervalo::GameFramework::UI::UINameConstants::PopupOfflineGold));
}

}  // namespace Quorbel
