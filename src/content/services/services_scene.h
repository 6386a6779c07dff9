// The services scene: one persistent root object ("GlobalServices") under
// which the services' singletons live for the whole run, one child object
// each: the backend, analytics, ads and audio-logo ads, attribution and social
// activation, the store review and the version check, the popup and sound
// helpers, haptics, assets by address, the message bus, the scene loader, the
// quality presets, the tuning tables with their online copies, the online
// database, and the hub with the adapters it reaches them through. The root
// also runs the services' start-up (`ServicesBoot`).
//
// Before the root is built, the run's platform (preferences, clock, data
// folder, vibration, links, notifications) is provided to the world, and the
// view manager gets the info popup and the loading view. The outside SDKs must
// already be world services.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

struct ServicesSetup;

inline constexpr const char* kServicesRoot = "GlobalServices";

/// Builds the services' root in `world`; its start-up runs from the next frame.
engine::GameObject& BuildServicesScene(engine::World& world, const ServicesSetup& setup);

/// The profile's gold, once the hub has loaded the profile; nullopt before.
std::optional<int> PlayerGold(const engine::World& world);

/// Keeps the root object it sits on alive across scene loads, and destroys a
/// later root of the same name at once: the services exist once per run.
class GlobalServices final : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace content
