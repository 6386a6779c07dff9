// Pooled effects. An effect plays once it is spawned and reports its own end,
// so that whoever spawned it can send it back to its pool.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

namespace Quorbel {

class VFXBase : public engine::Component {
 public:
  using EndEvent = std::function<void(engine::GameObject& effect)>;

  /// Called with the effect's own object when it ends; none: nothing.
  EndEvent vfxEndEvent;

  virtual void TriggerEndEvent();
  virtual void PlayEffect() { isPlaying = true; }
  virtual void StopEffect();

  void SetVFXEndEvent(EndEvent callback) { vfxEndEvent = std::move(callback); }
  bool IsPlaying() const { return isPlaying; }

 protected:
  bool isPlaying = false;
};

/// An effect that is one particle system with its children; it ends by itself
/// once its particles have all gone.
class VFXParticleSystem final : public VFXBase {
 public:
  engine::Ref<engine::ParticleSystem> mainParticles;  // set on the template; none: it plays until stopped

  /// Starts the particles afresh, unless the effect is already playing.
  void PlayEffect() override;
  void StopEffect() override;
  void Update(float dt) override;
};

}  // namespace Quorbel
