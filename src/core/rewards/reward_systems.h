// The reward systems of a run, under the services scene's root: the chest
// table, the daily reward, the offline gold and the notifications. Set up once
// at start-up, after remote configuration: each table is the remote value of
// its key when that is usable, else the packaged table.
#pragma once

#include <functional>
#include <string>

#include "core/rewards/chest.h"
#include "engine/scene/component.h"

namespace engine {
class Assets;
class GameObject;
class World;
}  // namespace engine

class GameMaster;

namespace Quorbel::Rewards {

class DailyReward;
class NotificationHelper;
class OfflineRewardSystem;

/// The chest table of the run.
class ChestSystem final : public engine::Component {
 public:
  static constexpr const char* kRemoteKey = "ChestConfig";
  ChestTable table;
  const ChestData& GetDataByID(std::string_view id) const { return table.GetDataByID(id); }
};

inline constexpr const char* kDailyTableFile = "data/daily_config.csv";
inline constexpr const char* kChestTableFile = "data/chest_config.csv";

/// Adds the four systems under `root` (once).
void AddRewardSystems(engine::GameObject& root);

/// A remote string value by key; empty before remote configuration is ready.
using RemoteText = std::function<std::string(const std::string& key)>;
/// Loads the tables, reads the claim state, sets the offline limits from the
/// game parameters and starts the notifications. The time away is worked out
/// later, once the start-up's loads are done (`OfflineRewardSystem::CalInterruptTime`).
void SetUpRewardSystems(engine::World& world, const engine::Assets& assets, const RemoteText& remote, GameMaster& hub,
                        bool notificationsOn);

/// What a chest roll depends on now: the next heroes' prices and the best heroes.
RollContext CurrentRollContext(engine::World& world);
/// The next heroes' prices of the melee and the ranged group.
std::pair<int, int> NextHeroPrices(engine::World& world);

}  // namespace Quorbel::Rewards
