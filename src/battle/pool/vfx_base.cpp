#include "battle/pool/vfx_base.h"

#include "engine/scene/game_object.h"

namespace Quorbel {

void VFXBase::TriggerEndEvent() {
  if (vfxEndEvent) {
    EndEvent callback = vfxEndEvent;  // the callback may set another
    callback(Owner());
  }
}

void VFXBase::StopEffect() {
  isPlaying = false;
  TriggerEndEvent();
}

void VFXParticleSystem::PlayEffect() {
  if (isPlaying) return;
  if (engine::ParticleSystem* particles = mainParticles.Get()) {
    if (particles->IsPlaying()) particles->Stop(engine::ParticleStop::Clear);
    particles->Play();
  }
  isPlaying = true;
}

void VFXParticleSystem::StopEffect() {
  if (engine::ParticleSystem* particles = mainParticles.Get(); particles && particles->IsPlaying())
    particles->Stop(engine::ParticleStop::StopEmitting);
  VFXBase::StopEffect();
}

void VFXParticleSystem::Update(float) {
  // "Ended" is the last particle gone, not the emission over: a burst lives out its sparks.
  engine::ParticleSystem* particles = mainParticles.Get();
  if (isPlaying && particles && particles->IsFinished()) StopEffect();
}

}  // namespace Quorbel
