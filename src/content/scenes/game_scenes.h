// The game's own scenes. "PreloadGlobalServices" puts the game flow beside the
// services for the whole run and starts it once the services are up;
// "MainGame" and "BonusGame" each hold one level on the meadow.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kPreloadScene = "PreloadGlobalServices";
inline constexpr const char* kFlowRoot = "GameFlow";

void BuildPreloadGlobalServices(engine::World& world);
void BuildMainGameScene(engine::World& world);
void BuildBonusGameScene(engine::World& world);

/// The run as the developer's driver reports it; empty fields while there is none.
struct FlowState {
  std::optional<std::string> game;   // the member name of `Game::State`
  std::optional<std::string> phase;  // the member name of the level's state
  std::optional<int> level;          // the profile's level number, from 1
  bool bonus = false;                // a bonus level is loaded
  std::optional<std::string> ours;   // the boards' formations as they stand
  std::optional<std::string> theirs;
  std::vector<std::string> storage;  // the storage strip's hero ids
};
FlowState ReadFlowState(const engine::World& world);

}  // namespace content
