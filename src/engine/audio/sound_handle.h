// Steers one playing sound. Cheap to copy and safe to keep: once the sound has
// ended, been stopped or been replaced, or the audio has gone, every call does
// nothing and every question answers "not playing".
#pragma once

#include <memory>

#include "engine/audio/mixer.h"

namespace engine {

class SoundHandle {
 public:
  SoundHandle() = default;
  SoundHandle(std::weak_ptr<Mixer> mixer, VoiceId voice) : mixer(std::move(mixer)), voice(voice) {}

  /// Playback rate: 1 as rendered, 2 an octave up (0.1 .. 4).
  void SetPitch(float pitch) {
    if (auto m = mixer.lock()) m->SetPitch(voice, pitch);
  }
  float Pitch() const {
    auto m = mixer.lock();
    return m ? m->Pitch(voice) : 0.0f;
  }
  /// Linear volume of this sound, 0..1, under its group's level.
  void SetVolume(float volume) {
    if (auto m = mixer.lock()) m->SetVolume(voice, volume);
  }
  float Volume() const {
    auto m = mixer.lock();
    return m ? m->Volume(voice) : 0.0f;
  }
  void Pause() {
    if (auto m = mixer.lock()) m->Pause(voice);
  }
  void Resume() {
    if (auto m = mixer.lock()) m->Resume(voice);
  }
  /// Ends the sound with a short fade.
  void Stop() {
    if (auto m = mixer.lock()) m->Stop(voice);
  }
  bool IsPlaying() const {
    auto m = mixer.lock();
    return m && m->IsPlaying(voice);
  }
  bool IsPaused() const {
    auto m = mixer.lock();
    return m && m->IsPaused(voice);
  }
  /// False for a handle that never had a sound (an unknown name, say).
  bool Valid() const { return voice.generation != 0; }

 private:
  std::weak_ptr<Mixer> mixer;
  VoiceId voice;
};

}  // namespace engine
