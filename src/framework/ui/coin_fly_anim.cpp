/*
 * Creates a set of hidden coins under this object, then pops each to a random spot and flies it to
 * the target while it shrinks and fades. CreatCoins must run before PlayEffectCoin, which animates
 * the coins in the shared list. Each coin gets its own sequence, and the first one to complete
 * reports the end of the whole effect.
 */
#include "framework/ui/coin_fly_anim.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Tervalo::GameFramework::UI {

namespace {

// The pop: a spot above the start, in canvas units.
constexpr int kPopMinX = -200, kPopMaxX = 200;
// The range is wholly positive, so y never pops below the anchored origin.
constexpr int kPopMinY = 120, kPopMaxY = 450;
constexpr float kPopTime = 0.1f;
constexpr int kSpinMin = -360, kSpinMax = 360;  // whole degrees about z
constexpr float kSpinTime = 0.03f;
constexpr float kAppearTime = 0.025f;
// The flight.
constexpr float kFlightMin = 1.4f, kFlightMax = 1.5f;
constexpr float kUnspinTime = 1.0f;
constexpr float kFlightFadeTo = 0.8f;
constexpr float kShrinkTo = 0.4f;
// As long as the longest flight, so the final fade, which follows this whole group, never starts
// before the coin has arrived.
constexpr float kShrinkTime = 1.5f;
constexpr float kVanishTime = 0.1f;

// A quaternion holds an orientation, not a number of turns: 270 and -90 degrees give the same
// pose.
glm::quat TurnZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

}  // namespace

void CoinFlyAnim::CreatCoins() {
  _isDone = false;
  if (!prefabCoin) return;
  for (int i = 0; i < totalCoin; ++i) {
    engine::GameObject& coin = Instantiate(GetWorld(), prefabCoin, &Owner());
    // Hidden until its sequence starts and activates it.
    coin.SetActive(false);
    coins.emplace_back(coin);
  }
}

// Converts the target's pivot through canvas space into the anchored position that puts the coin
// there. Without a usable target or parent, it answers the coin's present position.
glm::vec2 CoinFlyAnim::TargetAnchoredPosition(const engine::GameObject& coin) const {
  auto* parent = Get<engine::ui::RectTransform>();
  auto* rect = coin.Get<engine::ui::RectTransform>();
  engine::GameObject* goal = target.Get();
  auto* goalRect = goal ? goal->Get<engine::ui::RectTransform>() : nullptr;
  if (!parent || !rect || !goalRect) return rect ? rect->anchoredPosition : glm::vec2(0.0f);
  // The goal's pivot in this object's space, less the point the coin is anchored to.
  const glm::vec2 local = parent->CanvasToLocal(goalRect->LocalToCanvas({0, 0}));
  const engine::ui::Rect& area = parent->LocalRect();
  // For an area with minimum (-50, -50) and size (100, 100), an anchor of (0, 0) lies at (-50,
  // -50), so a local point (30, 40) becomes (80, 90).
  return local - (area.min + rect->anchorMin * area.size);
}

void CoinFlyAnim::PlayEffectCoin() {
  engine::World& world = GetWorld();
  engine::Tweener& tweener = engine::Tweener::Of(world);
  // The callbacks run in later frames, when this component or a coin may be gone; they hold Refs
  // and test them before use.
  const engine::Ref<CoinFlyAnim> self(this);
  for (auto& ref : coins) {
    engine::GameObject* coin = ref.Get();
    if (!coin) continue;
    auto* rect = coin->Get<engine::ui::RectTransform>();
    auto* image = coin->Get<engine::ui::Image>();
    if (!rect || !image) continue;
    const engine::Ref<engine::ui::RectTransform> rectRef(rect);
    const engine::Ref<engine::ui::Image> imageRef(image);
    auto getPosition = [rectRef] { return rectRef ? rectRef->anchoredPosition : glm::vec2(0.0f); };
    auto setPosition = [rectRef](const glm::vec2& p) {
      if (rectRef) rectRef->anchoredPosition = p;
    };
    auto getAlpha = [imageRef] { return imageRef ? imageRef->colour.a : 0.0f; };
    auto setAlpha = [imageRef](float a) {
      if (imageRef) imageRef->colour.a = a;
    };
    auto alphaTo = [&](float to, float seconds) -> engine::Tween& {
      return engine::TweenFloat(*coin, getAlpha, setAlpha, to, seconds);
    };

    const glm::vec2 pop(static_cast<float>(world.random.Range(kPopMinX, kPopMaxX)),
                        static_cast<float>(world.random.Range(kPopMinY, kPopMaxY)));
    const float spin = static_cast<float>(world.random.Range(kSpinMin, kSpinMax));
    const float flight = world.random.Range(kFlightMin, kFlightMax);
    engine::Sequence& sequence = engine::NewSequence(*coin);
    // Append begins a new step and Join runs alongside it: pop 0.1 s, appear 0.025 s, flight group
    // 1.5 s, vanish 0.1 s, together 1.725 s before easing. The target position is worked out now,
    // so a target that moves later is not followed.
    sequence.Append(tweener.Value<glm::vec2>(getPosition, setPosition, pop, kPopTime).SetLink(*coin))
        .Join(engine::RotateTo(coin->transform, TurnZ(spin), kSpinTime))
        .Append(alphaTo(1.0f, kAppearTime))
        .Append(
            tweener.Value<glm::vec2>(getPosition, setPosition, TargetAnchoredPosition(*coin), flight).SetLink(*coin))
        .Join(engine::RotateTo(coin->transform, TurnZ(0), kUnspinTime))
        .Join(alphaTo(kFlightFadeTo, kShrinkTime))
        .Join(engine::ScaleTo(coin->transform, glm::vec3(kShrinkTo, kShrinkTo, 1.0f), kShrinkTime))
        .Append(alphaTo(0.0f, kVanishTime));
    // One ease for the whole sequence: the last of the settings made while it was built.
    sequence.SetEase(engine::Ease::InQuint);
    const engine::Ref<engine::GameObject> coinRef(coin);
    sequence.OnStart([coinRef] {
      if (coinRef) coinRef->SetActive(true);
    });
    sequence.OnComplete([self] {
      if (!self || self->_isDone) return;
      // Set before the callback runs, so it is called once however many coins finish; CreatCoins
      // clears the flag.
      self->_isDone = true;
      if (self->onAnimComplete) self->onAnimComplete();
    });
    _mySequence = &sequence;
  }
}

void CoinFlyAnim::KillSequence() {
  if (engine::Tween* sequence = _mySequence.Get()) sequence->Kill();
}

}  // namespace Tervalo::GameFramework::UI
