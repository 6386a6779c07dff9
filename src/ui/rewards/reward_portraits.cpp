/*
 * Builds sprites of chests and heroes by way of the portrait cache. ChestSprite and HeroSprite
 * choose a key, a model and a framing, and Draw loads the model, poses it and asks the cache for
 * the image. The result is empty when a service or the model is missing, so callers must cope with
 * no picture.
 */
#include "ui/rewards/reward_portraits.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/model_library.h"
#include "engine/render/portrait_cache.h"
#include "engine/scene/world.h"
#include "framework/asset_manager.h"

namespace Quorbel {

namespace {

constexpr float kLidOpenDegrees = -75;        // the lid turns back on its hinge
constexpr glm::vec2 kPortraitSize{256, 256};  // canvas units, as drawn
constexpr glm::vec4 kOurCloth{0.25f, 0.48f, 0.95f, 1};
constexpr float kChestYaw = 200;
constexpr float kChestPitch = 16;

const char* ChestModel(Rewards::ChestKind kind) {
  switch (kind) {
    case Rewards::ChestKind::Wooden:
      return "models/chests/wooden_chest.json";
    case Rewards::ChestKind::Silver:
      return "models/chests/silver_chest.json";
    // Every kind other than wooden and silver gets the golden model.
    default:
      return "models/chests/golden_chest.json";
  }
}

std::optional<engine::Sprite> Draw(engine::World& world, const std::string& key, const char* path,
                                   engine::Portrait portrait, bool openLid) {
  auto* models = world.Service<engine::ModelLibrary>();
  auto* cache = world.Service<engine::PortraitCache>();
  if (!models || !cache) return std::nullopt;
  portrait.model = models->Load(path);
  if (!portrait.model) return std::nullopt;
  if (openLid) {
    // The pose gets one entry per bone, in the skeleton's order, so bones that do not move are
    // added with their rest pose too.
    for (const engine::Skeleton::Bone& bone : portrait.model->bones) {
      engine::BonePose pose = bone.rest;
      // Multiplying on the right turns the lid about its own x axis and keeps its rest rotation.
      if (bone.name == "lid")
        pose.rotation = pose.rotation * glm::angleAxis(glm::radians(kLidOpenDegrees), glm::vec3(1, 0, 0));
      portrait.pose.push_back(pose);
    }
  }
  return engine::Sprite{.image = cache->Get(key, std::move(portrait)), .size = kPortraitSize};
}

}  // namespace

std::optional<engine::Sprite> ChestSprite(engine::World& world, Rewards::ChestKind kind, bool open) {
  // The open and shut chest share a model, so the key has to tell them apart.
  const std::string key = std::string("chest:") + Rewards::ChestKindName(kind) + (open ? ":open" : "");
  // The open chest keeps the shut one's framing: a wider margin leaves room for the lid.
  return Draw(world, key, ChestModel(kind), {.yaw = kChestYaw, .pitch = kChestPitch, .margin = 0.16f}, open);
}

std::optional<engine::Sprite> HeroSprite(engine::World& world, const std::string& heroId) {
  // The hero's own portrait, where the level has registered one.
  if (auto* assets = world.Service<engine::Assets>()) {
    const std::string address = std::string(Tervalo::GameFramework::AssetManager::SpritePrefix) + heroId;
    if (assets->HasSprite(address))
      if (const engine::Sprite* sprite = assets->SpriteNow(address)) return *sprite;
  }
  // Only the first letter counts: "R0" gives the rabbit, "M3" and an empty id give the fox. Heroes
  // without their own portrait therefore share one picture per chain.
  const bool ranged = !heroId.empty() && heroId[0] == 'R';
  return Draw(world, ranged ? "reward:R" : "reward:M", ranged ? "models/heroes/rabbit.json" : "models/heroes/fox.json",
              {.tints = {{"cloth", kOurCloth}}, .yaw = 195}, false);
}

// Three kinds, shut and open, make six requests. The returned sprites are dropped, as the calls
// are made for what they leave in the cache.
void WarmRewardPortraits(engine::World& world) {
  for (Rewards::ChestKind kind : {Rewards::ChestKind::Wooden, Rewards::ChestKind::Silver, Rewards::ChestKind::Golden})
    for (bool open : {false, true}) ChestSprite(world, kind, open);
}

}  // namespace Quorbel
