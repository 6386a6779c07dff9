/*
 * Keeps the tweens of one world in a vector and moves the live ones on each time the world runs
 * its animate system, by scaled or unscaled frame time. New tweens go to the back, and dead ones
 * keep their slot until the end of a step, so an index stays good while callbacks make more. The
 * references handed out point into objects the vector owns, and die with them.
 */
#include "engine/tween/tweener.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

namespace {

class DrivenTween final : public Tween {
 public:
  DrivenTween(double seconds, std::function<void()> begin, std::function<void(float)> apply)
      : Tween(seconds, Ease::OutQuad), begin(std::move(begin)), apply(std::move(apply)) {}

 protected:
  void Begin() override {
    if (begin) begin();
  }
  void Apply(float eased) override {
    if (apply) apply(eased);
  }

 private:
  std::function<void()> begin;
  std::function<void(float)> apply;
};

}  // namespace

Tweener::Tweener(World& world) : world(world) {
  world.Provide<Tweener>(this);
  systemId = world.AddSystem(Phase::Animate,
                             [this](float) { Step(this->world.time.deltaTime, this->world.time.unscaledDeltaTime); });
}

Tweener::~Tweener() {
  world.RemoveSystem(systemId);
  // A later tweener may have taken over the service; only the one still provided withdraws itself.
  if (world.Service<Tweener>() == this) world.Provide<Tweener>(nullptr);
}

Tweener& Tweener::Of(World& world) {
  Tweener* tweener = world.Service<Tweener>();
  if (!tweener) throw std::logic_error("This world has no Tweener: make one beside it before tweening");
  return *tweener;
}

Tween& Tweener::Drive(float seconds, std::function<void()> begin, std::function<void(float)> apply) {
  return Add<DrivenTween>(seconds, std::move(begin), std::move(apply));
}

Tween& Tweener::DelayedCall(float seconds, Tween::Callback callback) {
  // The tween lasts 0 seconds and its begin step is the callback, so the delay does all the
  // waiting.
  Tween& call = Add<DrivenTween>(0, std::move(callback), nullptr);
  call.SetDelay(seconds);
  return call;
}

Sequence& Tweener::NewSequence() { return Add<Sequence>(*this); }

void Tweener::KillTweensOf(const Object& owner, bool complete) {
  // The count is fixed first and slots are read by index, because code run by Kill may append
  // tweens and move the vector's storage.
  const size_t count = tweens.size();
  for (size_t i = 0; i < count; ++i)
    if (tweens[i] && tweens[i]->linked && tweens[i]->link == owner.Handle()) tweens[i]->Kill(complete);
}

void Tweener::KillAll() {
  const size_t count = tweens.size();
  for (size_t i = 0; i < count; ++i)
    if (tweens[i]) tweens[i]->Kill(false);
}

size_t Tweener::Count() const {
  return static_cast<size_t>(std::count_if(tweens.begin(), tweens.end(), [](auto& t) { return t && t->IsAlive(); }));
}

std::unique_ptr<Tween> Tweener::Adopt(Tween& tween) {
  for (auto& owned : tweens)
    if (owned.get() == &tween) {
      // A started or dead tween stays here, and the caller gets null.
      if (tween.started || !tween.IsAlive()) return nullptr;
      return std::move(owned);  // the empty slot leaves at the end of the next step
    }
  return nullptr;
}

void Tweener::Step(float dt, float unscaledDt) {
  const size_t count = tweens.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* tween = tweens[i].get();
    if (!tween || !tween->IsAlive()) continue;
    if (tween->paused && !tween->LinkDead()) continue;
    if (tween->Goto(tween->elapsed + (tween->unscaled ? unscaledDt : dt))) tween->Kill(false);
  }
  // Sweeping waits until the loop is over, as erasing inside it would shift the slots still to be
  // stepped.
  std::erase_if(tweens, [](const std::unique_ptr<Tween>& t) { return !t || !t->IsAlive(); });
}

}  // namespace engine
