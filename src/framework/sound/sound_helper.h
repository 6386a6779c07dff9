// The one entry for sound: plays named sounds from the sound databases, fades
// them, plays effects queued during a frame once each at the end of that
// frame, and passes haptics on while the player's vibration switch is on.
// Persistent; at its first frame it applies the stored sound settings to the
// mixer, before any sound is heard.
//
// A returned `engine::SoundHandle` is the sound's controller; one that is not
// `Valid()` stands for "none" (the database lacks the sound).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_handle.h"
#include "framework/haptics/haptic_type.h"
#include "framework/singleton.h"
#include "framework/sound/sound_names.h"
#include "framework/sound/sound_settings.h"

namespace engine {
class Audio;
}

namespace Tervalo::GameFramework {

class SoundHelper : public MonoSingleton<SoundHelper> {
 public:
  static constexpr float kMaxPitch = 2.0f;
  static constexpr float kVibrateIntensity = 0.8f;
  static constexpr float kVibrateSharpness = 0.3f;

  SoundSettings& GetSoundSettings() { return soundSettings; }

  /// Plays an effect at min(pitch, 2); a fade-in raises it from silence, a
  /// fade-out lowers it from its start over that many seconds and stops it.
  engine::SoundHandle PlaySfx(std::string_view name, float pitchLevel = 1.0f,
                              std::string_view databaseName = SoundNames::kSfxDatabase, float fadeInSecs = 0.0f,
                              float fadeOutSecs = 0.0f);
  engine::SoundHandle PlayMusic(std::string_view name, std::string_view databaseName = SoundNames::kMusicDatabase,
                                float fadeInSecs = 0.0f);
  /// Fades out, stops, and puts the volume back for a later play.
  void StopMusic(engine::SoundHandle controller, float fadeOutSecs);
  void PauseMusic(engine::SoundHandle controller) { controller.Pause(); }
  /// Fades out, pauses, and puts the volume back at the end of that frame.
  void PauseMusic(engine::SoundHandle controller, float fadeOutSecs);
  void PauseSfx(engine::SoundHandle controller) { controller.Pause(); }
  void StopSfx(engine::SoundHandle controller) { controller.Stop(); }
  /// Queues an effect for the end of this frame; a name already queued is not
  /// queued again.
  void PlaySingleSFX(std::string_view name);

  /// Passes a haptic on, only while vibration is on.
  void TriggerHaptic(HapticType type);
  /// A transient haptic of intensity 0.8 and sharpness 0.3, while vibration is on.
  void Vibrate();
  void TriggerCustomHaptic(float intensity, float sharpness);

  void Start() override;

 private:
  engine::Audio* Mixer() const;
  /// The mixer when its database `databaseName` has the sound `name`; else null, logged.
  engine::Audio* MixerWith(std::string_view databaseName, std::string_view name) const;
  engine::Task<> FadeIn(engine::SoundHandle controller, float seconds);
  /// From `fromVolume`, or the sound's volume now.
  engine::Task<> FadeOut(engine::SoundHandle controller, float seconds, bool pause,
                         std::optional<float> fromVolume = std::nullopt);
  engine::Task<> PlayQueuedAtEndOfFrame();

  SoundSettings soundSettings;
  std::vector<std::string> singleSfxs;  // queued for the end of this frame, in order
};

/// Plays an effect of the "Sfx" database through the run's sound helper.
void PlaySfx(std::string_view name);

}  // namespace Tervalo::GameFramework
