// Owns and steps the tweens of one world, in `Phase::Animate`, in the order
// they were made; a tween made while they step first moves in the next frame.
// Make it after the `AnimatorSystem` and before the particles. The kinds of
// tween, and the short ways to make them, are in tweens.h.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class World;

class Tweener {
 public:
  /// Provides itself to `world` as a service and joins its frame loop.
  explicit Tweener(World& world);
  ~Tweener();
  Tweener(const Tweener&) = delete;
  Tweener& operator=(const Tweener&) = delete;

  /// The world's tweener; a world that tweens must have one (throws otherwise).
  static Tweener& Of(World& world);

  /// Any value `T` that mixes linearly (float, glm vectors): from what `get`
  /// reads as the tween begins, to `to`.
  template <class T>
  Tween& Value(std::function<T()> get, std::function<void(const T&)> set, T to, float seconds);
  /// A tween that calls `begin` as it starts and `apply` with the eased share.
  Tween& Drive(float seconds, std::function<void()> begin, std::function<void(float)> apply);
  /// Calls `callback` once, `seconds` from now.
  Tween& DelayedCall(float seconds, Tween::Callback callback);
  Sequence& NewSequence();

  /// Kills every tween linked to `owner` that is not inside a sequence.
  void KillTweensOf(const Object& owner, bool complete = false);
  void KillAll();
  /// Tweens not inside a sequence that are still playing or waiting.
  size_t Count() const;

  /// Hands a tween that has not been placed over to a sequence; null if it was.
  std::unique_ptr<Tween> Adopt(Tween& tween);

 private:
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto tween = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *tween;
    tweens.push_back(std::move(tween));
    return ref;
  }
  void Step(float dt, float unscaledDt);

  World& world;
  int systemId = 0;
  std::vector<std::unique_ptr<Tween>> tweens;  // in the order they were made
};

/// A tween between two values of `T`, read when it begins.
template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(std::function<T()> get, std::function<void(const T&)> set, T to, double seconds)
      : Tween(seconds, Ease::OutQuad), get(std::move(get)), set(std::move(set)), to(to) {}

 protected:
  void Begin() override { from = get(); }
  void Apply(float eased) override { set(from + (to - from) * eased); }

 private:
  std::function<T()> get;
  std::function<void(const T&)> set;
  T from{};
  T to;
};

template <class T>
Tween& Tweener::Value(std::function<T()> get, std::function<void(const T&)> set, T to, float seconds) {
  return Add<ValueTween<T>>(std::move(get), std::move(set), to, seconds);
}

}  // namespace engine
