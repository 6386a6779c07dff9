/*
 * Creates the reward components under a root object, hands them their tables and settings, and
 * gathers what a chest roll needs. AddRewardSystems has to run before SetUpRewardSystems, which
 * looks each component up in the world and passes over one it does not find. CurrentRollContext
 * and NextHeroPrices keep nothing between calls, so each result reflects the hub and profile at
 * that moment.
 */
#include "core/rewards/reward_systems.h"

#include "core/hub/game_master.h"
#include "core/rewards/daily_reward.h"
#include "core/rewards/notification_helper.h"
#include "core/rewards/offline_reward_system.h"
#include "data/tables/config_manager.h"
#include "data/tables/purchase_data.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace Quorbel::Rewards {

namespace {
constexpr const char* kMeleeGroup = "G0";
constexpr const char* kRangedGroup = "G1";
}  // namespace

void AddRewardSystems(engine::GameObject& root) {
  // The chest component stands for all four: once it is found, none of them is created again.
  if (root.GetWorld().FindObjectOfType<ChestSystem>(true)) return;
  root.CreateChild("ChestSystem").Add<ChestSystem>();
  root.CreateChild("DailyReward").Add<DailyReward>();
  root.CreateChild("OfflineRewardSystem").Add<OfflineRewardSystem>();
  auto& notifications = root.CreateChild("NotificationHelper").Add<NotificationHelper>();
  notifications.channels = {
      {ChannelID::DailyReward_Channel, "Daily reward", "When the next daily chest can be claimed"},
      {ChannelID::OfflineGold_Channel, "Bonus reward", "When the gold earned while away is waiting"},
  };
}

void SetUpRewardSystems(engine::World& world, const engine::Assets& assets, const RemoteText& remote, GameMaster& hub,
                        bool notificationsOn) {
  // A file that cannot be read is logged and becomes an empty string, so the table loads below
  // still run.
  auto text = [&](const char* file) {
    std::string error;
    auto read = assets.ReadText(file, &error);
    if (!read) engine::LogError(std::string("[LoadFile]") + error);
    return read.value_or(std::string());
  };
  auto* chests = world.FindObjectOfType<ChestSystem>(true);
  // An unset remote function gives an empty string, since calling an empty std::function would
  // throw. The chest table is loaded before the daily reward gets a pointer to it.
  if (chests) chests->table.Load(remote ? remote(ChestSystem::kRemoteKey) : std::string(), text(kChestTableFile));
  if (auto* daily = world.FindObjectOfType<DailyReward>(true)) {
    daily->InitData(remote ? remote(DailyReward::kRemoteKey) : std::string(), text(kDailyTableFile),
                    chests ? &chests->table : nullptr);
    daily->InitializeDate();
    daily->pushNotificationHour = hub.GetGameParams().PushNotificationHour;
  }
  if (auto* notifications = world.FindObjectOfType<NotificationHelper>(true)) {
    engine::Ref<GameMaster> self(&hub);
    notifications->Initialize([self](int id, const std::string& title) {
      // The callback may run after this function has returned, so it asks the Ref for the hub each
      // time and does nothing when there is none.
      if (GameMaster* h = self.Get()) h->OnTrackingOpenViaPN(id, title);
    });
    notifications->UpdateNotificationSetting(notificationsOn);
  }
  if (auto* offline = world.FindObjectOfType<OfflineRewardSystem>(true)) {
    const GameParams& params = hub.GetGameParams();
    offline->SetData(params.MinOfflineTime, params.MaxOfflineTime, params.OfflineCoefficient);
  }
}

std::pair<int, int> NextHeroPrices(engine::World& world) {
  GameMaster* hub = world.FindObjectOfType<GameMaster>(true);
  auto* manager = ConfigManagerBase::Instance(world);
  auto prices = manager ? manager->GetConfig<Tervalo::GameFramework::PurchaseCollection>() : nullptr;
  // Both prices are 0 when either the hub or the price table is absent.
  if (!hub || !prices) return {0, 0};
  const UserProfile& profile = hub->GetUserProfile();
  return {prices->GetPrice(profile.GetShopLevel(kMeleeGroup)), prices->GetPrice(profile.GetShopLevel(kRangedGroup))};
}

RollContext CurrentRollContext(engine::World& world) {
  const auto [melee, ranged] = NextHeroPrices(world);
  GameMaster* hub = world.FindObjectOfType<GameMaster>(true);
  // The draw function holds a reference to the world, so the context must not outlive it.
  return {.priceMelee = melee,
          .priceRanged = ranged,
          .maxMelee = hub ? hub->MaxMeleeID() : 0,
          .maxRanged = hub ? hub->MaxRangerID() : 0,
          .draw = [&world] { return world.random.Range(0.0f, 1.0f); }};
}

}  // namespace Quorbel::Rewards
