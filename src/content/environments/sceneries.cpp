#include "content/environments/sceneries.h"

#include <cstddef>
#include <iterator>

#include "content/meadow.h"

namespace content {

namespace {

// Where things stand, in seats. Tall things keep beyond the far rim and down
// the sides; the near side, under the buttons, has only low things.
constexpr float kFarRow = 5.4f;  // the first row beyond the far rim

constexpr SkyLook kCanyonSky{{0.95f, 0.79f, 0.56f, 1}, {1.0f, 0.94f, 0.82f}, {0.70f, 0.62f, 0.80f}};
constexpr SkyLook kGlacierSky{{0.81f, 0.90f, 0.96f, 1}, {0.97f, 0.99f, 1.0f}, {0.60f, 0.68f, 0.90f}};
constexpr SkyLook kVolcanoSky{{0.23f, 0.16f, 0.20f, 1}, {1.0f, 0.86f, 0.74f}, {0.52f, 0.44f, 0.60f}};
constexpr SkyLook kArenaSky{{0.79f, 0.56f, 0.37f, 1}, {1.0f, 0.95f, 0.86f}, {0.64f, 0.60f, 0.82f}};

/// A row of `count` props across the far side, from x `from` on every `step`,
/// alternating between `paths`, a little out of line.
void FarRow(SceneryLayout& layout, std::span<const char* const> paths, int count, float from, float step,
            glm::vec2 scale) {
  for (int i = 0; i < count; ++i) {
    const float x = from + static_cast<float>(i) * step + layout.Range(-0.3f, 0.3f);
    const float z = kFarRow + layout.Range(0.0f, 1.4f) + static_cast<float>(i % 2) * 0.8f;
    layout.PutTurned(paths[static_cast<size_t>(i) % paths.size()], {x, 0, z}, scale);
  }
}

/// One prop at each of `spots`, taken in turn from `paths`.
void AtSpots(SceneryLayout& layout, std::span<const char* const> paths, std::span<const glm::vec3> spots,
             glm::vec2 scale) {
  for (size_t i = 0; i < spots.size(); ++i) layout.PutTurned(paths[i % paths.size()], spots[i], scale);
}

}  // namespace

bool BuildCanyonScenery(engine::GameObject& root, const std::shared_ptr<engine::Material>& scenery) {
  SceneryLayout layout(root, scenery, 0xca4701ull);
  // red mesas close the far side and stand off both flanks for wider screens
  const glm::vec3 mesas[] = {{-5.6f, 0, 7.4f}, {0.4f, 0, 8.4f}, {5.4f, 0, 7.0f}, {-7.4f, 0, 2.6f}, {7.6f, 0, 1.2f}};
  const float mesaScale[] = {1.15f, 1.35f, 1.05f, 0.95f, 1.0f};
  for (size_t i = 0; i < std::size(mesas); ++i)
    layout.Put("models/props/mesa.json", mesas[i], layout.Range(-25, 25), mesaScale[i]);
  const char* cacti[] = {"models/props/cactus.json"};
  const glm::vec3 cactusSpots[] = {{-4.2f, 0, 4.9f}, {2.4f, 0, 5.3f},  {-1.9f, 0, 5.6f},  {4.1f, 0, 3.6f},
                                   {-4.5f, 0, 0.3f}, {4.6f, 0, -1.5f}, {-4.1f, 0, -3.3f}, {5.6f, 0, 4.6f}};
  AtSpots(layout, cacti, cactusSpots, {0.9f, 1.2f});
  const char* stacks[] = {"models/props/sandstone.json"};
  const glm::vec3 stackSpots[] = {{4.2f, 0, 1.5f}, {-3.9f, 0, 2.3f}, {4.0f, 0, -3.3f}, {-3.8f, 0, -1.6f},
                                  {0.2f, 0, 5.6f}, {-5.8f, 0, 4.8f}, {5.9f, 0, -0.4f}};
  AtSpots(layout, stacks, stackSpots, {0.9f, 1.2f});
  const char* small[] = {"models/props/dry_bush.json", "models/props/pebbles.json", "models/props/dry_bush.json",
                         "models/props/pebbles.json"};
  layout.ScatterSmall(small, 70, {1.1f, 1.6f}, 0.3f);
  return layout.Finish(kCanyonSky);
}

bool BuildGlacierScenery(engine::GameObject& root, const std::shared_ptr<engine::Material>& scenery) {
  SceneryLayout layout(root, scenery, 0x91ac1e5ull);
  const char* pines[] = {"models/props/snowy_pine.json"};
  FarRow(layout, pines, 9, -6.4f, 1.6f, {0.85f, 1.15f});
  const glm::vec3 sidePines[] = {{-4.6f, 0, 3.0f},  {4.5f, 0, 2.4f}, {-4.6f, 0, 0.4f},  {4.4f, 0, -0.8f},
                                 {-4.2f, 0, -2.6f}, {6.2f, 0, 4.4f}, {-6.4f, 0, -0.6f}, {6.4f, 0, -2.6f}};
  AtSpots(layout, pines, sidePines, {0.8f, 1.0f});
  // the igloo's door and the snowman look towards the board
  layout.Put("models/props/igloo.json", {-4.9f, 0, 5.2f}, 150, 1.1f);
  layout.Put("models/props/snowman.json", {3.9f, 0, 4.2f}, 205, 1.1f);
  layout.Put("models/props/frozen_pond.json", {4.6f, 0, -3.0f}, 80, 1.2f);
  const char* ice[] = {"models/props/ice_block.json"};
  const glm::vec3 iceSpots[] = {
      {-3.8f, 0, 1.8f}, {3.9f, 0, 0.9f}, {-3.9f, 0, -1.3f}, {1.6f, 0, 5.0f}, {-1.4f, 0, 5.3f}};
  AtSpots(layout, ice, iceSpots, {0.8f, 1.1f});
  const char* small[] = {"models/props/snow_drift.json", "models/props/pebbles.json", "models/props/snow_drift.json"};
  layout.ScatterSmall(small, 70, {1.2f, 1.8f}, 0.5f);
  return layout.Finish(kGlacierSky);
}

bool BuildVolcanoScenery(engine::GameObject& root, const std::shared_ptr<engine::Material>& scenery) {
  SceneryLayout layout(root, scenery, 0x7017ca90ull);
  const char* far[] = {"models/props/basalt.json", "models/props/charred_tree.json", "models/props/vent.json",
                       "models/props/charred_tree.json"};
  FarRow(layout, far, 9, -6.4f, 1.6f, {1.0f, 1.3f});
  const char* sides[] = {"models/props/charred_tree.json", "models/props/basalt.json", "models/props/vent.json"};
  const glm::vec3 sideSpots[] = {{-4.3f, 0, 3.4f}, {4.4f, 0, 2.4f},   {-4.5f, 0, 0.6f},
                                 {4.5f, 0, -0.9f}, {-4.2f, 0, -2.6f}, {4.4f, 0, -3.3f},
                                 {-6.4f, 0, 1.8f}, {6.6f, 0, 0.6f},   {6.2f, 0, 4.6f}};
  AtSpots(layout, sides, sideSpots, {0.9f, 1.15f});
  // the cracks glow between everything, also on the near side where nothing tall may stand
  const char* cracks[] = {"models/props/lava_crack.json"};
  // (a crack reaches about 1.5 seats from its middle at its largest)
  const glm::vec3 crackSpots[] = {{-4.6f, 0, 1.9f}, {4.6f, 0, 0.6f},  {-4.6f, 0, -1.2f}, {4.6f, 0, -2.1f},
                                  {0.6f, 0, 5.0f},  {-2.2f, 0, 5.1f}, {2.6f, 0, -5.0f},  {-2.4f, 0, -5.1f},
                                  {5.4f, 0, 3.2f},  {-5.6f, 0, -3.6f}};
  AtSpots(layout, cracks, crackSpots, {1.0f, 1.25f});
  layout.Put("models/props/lava_pool.json", {-5.0f, 0, 4.6f}, 20, 1.2f);
  layout.Put("models/props/lava_pool.json", {5.2f, 0, -2.4f}, 160, 1.0f);
  const char* small[] = {"models/props/pebbles.json", "models/props/pebbles.json", "models/props/grass_tuft.json"};
  layout.ScatterSmall(small, 50, {1.2f, 1.8f}, 0.25f);
  return layout.Finish(kVolcanoSky);
}

bool BuildArenaScenery(engine::GameObject& root, const std::shared_ptr<engine::Material>& scenery) {
  SceneryLayout layout(root, scenery, 0xa4e4aull);
  // stands round three sides, their tiers rising away from the board
  for (int i = 0; i < 3; ++i)
    layout.Put("models/props/stands.json", {-4.0f + 4.0f * static_cast<float>(i), 0, 5.6f}, 180, 1.0f);
  for (float z : {3.0f, -1.0f, -5.0f}) {
    layout.Put("models/props/stands.json", {-4.3f, 0, z}, 90, 1.0f);
    layout.Put("models/props/stands.json", {4.3f, 0, z}, -90, 1.0f);
  }
  layout.Put("models/props/arena_ring.json", {0, -0.1f, 0.2f}, 0, 1.0f);
  // banners at the corners of the stands, torches along the walls
  const glm::vec3 banners[] = {{-6.1f, 0, 5.3f}, {-2.0f, 0, 5.3f}, {2.0f, 0, 5.3f}, {6.1f, 0, 5.3f}};
  for (const glm::vec3& at : banners) layout.Put("models/props/banner.json", at, 180, 1.0f);
  const glm::vec3 torches[] = {{-3.8f, 0, 4.3f}, {3.8f, 0, 4.3f},   {-3.9f, 0, 1.0f},
                               {3.9f, 0, 1.0f},  {-3.9f, 0, -2.4f}, {3.9f, 0, -2.4f}};
  for (const glm::vec3& at : torches) layout.Put("models/props/torch.json", at, 0, 1.0f);
  const char* small[] = {"models/props/pebbles.json", "models/props/grass_tuft.json"};
  layout.ScatterSmall(small, 30, {1.2f, 1.6f}, 0.25f);
  return layout.Finish(kArenaSky);
}

}  // namespace content
