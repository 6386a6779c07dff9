#include "content/environments/environments.h"

#include <memory>

#include "battle/environment/env_manager.h"
#include "battle/environment/environment_data.h"
#include "content/environments/sceneries.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"

namespace content {

namespace {

using Quorbel::ColorInfo;
using Quorbel::EnvironmentData;
using Quorbel::MaterialInfo;

constexpr glm::vec4 Hex(uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

/// One environment's colours, by the slots of the stage's models. The tiles of
/// the two sides stay apart, and ours (the nearer) is the cooler or greener.
struct Palette {
  const char* id;
  bool (*build)(engine::GameObject& root, const std::shared_ptr<engine::Material>& scenery);
  uint32_t grass;
  uint32_t ours, theirs, wood;
  uint32_t foliage, bark, stone, blade;
};

constexpr Palette kPalettes[] = {
    // a sunny lawn
    {"Meadow", BuildMeadowScenery, 0x8FD05C, 0xA6D872, 0xF4E2B0, 0xC48A4E, 0x62C257, 0x8A5A3A, 0xB3B6C2, 0x78BE4A},
    // warm sand, red stone, green cacti and dry, straw-coloured scrub
    {"Canyon", BuildCanyonScenery, 0xE9B978, 0xB9D57A, 0xF7E3BD, 0xB8683A, 0x7FAE4E, 0x7A4A2E, 0xE08A5C, 0xD4B45C},
    // snow, ice-blue tiles, dark pines under their snow and blue ice
    {"Glacier", BuildGlacierScenery, 0xEEF5FB, 0xA9D6EE, 0xF4EAD8, 0x8C7A70, 0x4F8F7A, 0x6E5A52, 0xA9D4EE, 0xC4DDE3},
    // dark ash, sage and warm stone tiles, a charred tray, black bark and basalt
    {"Volcano", BuildVolcanoScenery, 0x4E4450, 0xA3BFA0, 0xEAD0B2, 0x5E4038, 0x6B5F5A, 0x3A2E2C, 0x5E5866, 0x8A6E50},
    // the boss's arena: trodden clay, a dark red tray, golden banners
    {"bonus", BuildArenaScenery, 0xD29A6A, 0xAFC4DA, 0xF4E4CC, 0x8E3B34, 0xE0A23E, 0x7A4A2E, 0xA79C94, 0xC9A85A},
};

MaterialInfo Set(std::initializer_list<std::pair<const char*, uint32_t>> colours) {
  MaterialInfo info;
  for (const auto& [param, rgb] : colours) info.valueChanges.push_back(ColorInfo{param, Hex(rgb)});
  return info;
}

std::shared_ptr<EnvironmentData> MakeEnvironment(const Palette& p, const std::shared_ptr<engine::Material>& scenery) {
  auto data = std::make_shared<EnvironmentData>();
  data->envTemplate = {"Scenery", [build = p.build, scenery](engine::GameObject& root) { build(root, scenery); }};
  // in the order of StageMaterials::InOrder
  data->materialData = {
      Set({{"grass", p.grass}}),
      Set({{"ours", p.ours}, {"theirs", p.theirs}, {"wood", p.wood}}),
      Set({{"foliage", p.foliage}, {"bark", p.bark}, {"stone", p.stone}, {"blade", p.blade}}),
  };
  return data;
}

}  // namespace

std::vector<std::string> EnvironmentIds() {
  std::vector<std::string> ids;
  for (const Palette& p : kPalettes) ids.emplace_back(p.id);
  return ids;
}

void RegisterEnvironments(engine::Assets& assets) {
  if (assets.HasData(kSceneryMaterial)) return;
  const StageMaterials materials = StageMaterials::Fresh();
  assets.RegisterData(kGroundMaterial, materials.ground);
  assets.RegisterData(kBoardMaterial, materials.board);
  assets.RegisterData(kSceneryMaterial, materials.scenery);
  for (const Palette& p : kPalettes)
    assets.RegisterData(std::string(Quorbel::EnvManager::PREFIX) + p.id, MakeEnvironment(p, materials.scenery));
}

StageMaterials SharedStageMaterials(engine::Assets& assets) {
  RegisterEnvironments(assets);
  return {assets.DataNow<engine::Material>(kGroundMaterial), assets.DataNow<engine::Material>(kBoardMaterial),
          assets.DataNow<engine::Material>(kSceneryMaterial)};
}

}  // namespace content
