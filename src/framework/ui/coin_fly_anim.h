// A burst of coins: each coin pops out to a random spot above its start,
// spins, then flies to `target` while it shrinks and fades. The completion
// action runs once per burst, when the first coin lands. Nothing starts it by
// itself: bind `CreatCoins` and `PlayEffectCoin` to a control or an event.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/prefab.h"

namespace Tervalo::GameFramework::UI {

class CoinFlyAnim : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;  // where the coins fly
  Prefab prefabCoin;                       // a coin: a rect with an image
  int totalCoin = 10;
  std::function<void()> onAnimComplete;

  /// Makes `totalCoin` inactive coins under this object, at its position.
  void CreatCoins();
  /// Plays every coin made so far; nothing before `CreatCoins`.
  void PlayEffectCoin();
  /// Stops the last coin's sequence, without completing it.
  void KillSequence();

  bool IsDone() const { return _isDone; }
  const std::vector<engine::Ref<engine::GameObject>>& Coins() const { return coins; }

 private:
  glm::vec2 TargetAnchoredPosition(const engine::GameObject& coin) const;

  std::vector<engine::Ref<engine::GameObject>> coins;
  bool _isDone = false;
  engine::Ref<engine::Tween> _mySequence;
};

}  // namespace Tervalo::GameFramework::UI
