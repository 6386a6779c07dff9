/*
 * Finds the world's flyer manager or builds one on the coin layer, with a pool of coins that scale
 * and rock as they fly. Later calls find the manager made by the first.
 */
#include "ui/rewards/coin_flyers.h"

#include <glm/gtc/constants.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/skin.h"
#include "engine/ui/widgets.h"
#include "engine/views/view_manager.h"
#include "framework/flyers/flyer_manager.h"

namespace Quorbel {

namespace gf = Tervalo::GameFramework;

namespace {

constexpr float kCoinSize = 96;
constexpr int kPooledCoins = 10;
constexpr float kSpinTurns = 1.5f;  // a coin turns this much on its way

/// A coin that grows as it bursts out and shrinks onto the counter, turning.
class CoinFlyer final : public gf::FlyerItem {
 public:
  void OnDeltaChange(float delta) override {
    // Two straight pieces that meet at delta 0.3: the scale goes from 0.6 up to 1.1, then down to
    // 0.7 at the end.
    const float grow = delta < 0.3f ? 0.6f + delta / 0.3f * 0.5f : 1.1f - (delta - 0.3f) / 0.7f * 0.4f;
    transform().localScale = glm::vec3(grow);
    // Rocks up to 0.35 radians, about 20 degrees, to either side; after one and a half waves the
    // sine is 0 again, so the coin lands upright.
    transform().localRotation =
        glm::angleAxis(std::sin(delta * glm::two_pi<float>() * kSpinTurns) * 0.35f, glm::vec3(0, 0, 1));
  }
};

void BuildCoin(engine::GameObject& root) {
  auto& rect = root.Add<engine::ui::RectTransform>();
  rect.sizeDelta = glm::vec2(kCoinSize);
  engine::ui::AddImage(root, {.sprite = engine::ui::skin::kCoin, .size = glm::vec2(kCoinSize), .name = "coin"});
  root.Add<CoinFlyer>();
}

}  // namespace

gf::FlyerManager* CoinFlyers(engine::World& world) {
  if (auto* found = world.FindObjectOfType<gf::FlyerManager>(true)) return found;
  auto* views = world.Service<engine::ViewManager>();
  if (!views) return nullptr;
  engine::GameObject& holder = views->LayerRoot(engine::ViewManager::Layer::Coins).CreateChild("FlyerManager");
  holder.Add<engine::ui::RectTransform>().Stretch();
  auto& manager = holder.Add<gf::FlyerManager>();
  manager.flyerPrefabs.push_back({.prefab = {"Coin", BuildCoin}, .defaultSize = kPooledCoins});
  return &manager;
}

}  // namespace Quorbel
