/*
 * Plays named sounds through the world's mixer and fades them with routines that advance one step
 * per frame. A play request first passes the database check, then starts the sound, then hands its
 * controller to the fade routines, which run on after the call has returned. Effects queued by
 * name wait in a shared list that one routine empties at the end of the frame. Haptic requests
 * pass the vibration switch in the sound settings first, and those settings are bound to the mixer
 * and the preferences in Start.
 */
#include "framework/sound/sound_helper.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/haptics/haptic_manager.h"
#include "platform/preferences.h"

namespace Tervalo::GameFramework {

engine::Audio* SoundHelper::Mixer() const { return GetWorld().Service<engine::Audio>(); }

engine::Audio* SoundHelper::MixerWith(std::string_view databaseName, std::string_view name) const {
  engine::Audio* audio = Mixer();
  // A missing mixer and an unknown database both end as a null database, so they share the log
  // line and the null result with a missing sound.
  const engine::SoundDatabase* database = audio ? audio->Database(databaseName) : nullptr;
  if (database && database->Has(name)) return audio;
  engine::LogError("Sound database " + std::string(databaseName) + " mismatches or does not contain the sound " +
                   std::string(name));
  return nullptr;
}

void SoundHelper::Start() { soundSettings.Init(Mixer(), GetWorld().Service<platform::Preferences>()); }

engine::SoundHandle SoundHelper::PlaySfx(std::string_view name, float pitchLevel, std::string_view databaseName,
                                         float fadeInSecs, float fadeOutSecs) {
  engine::Audio* audio = MixerWith(databaseName, name);
  if (!audio) return {};
  engine::PlayOptions options;
  // Only the top is limited: a pitch of 3 plays at 2, while 0.5 passes unchanged.
  options.pitch = std::min(pitchLevel, kMaxPitch);
  if (fadeInSecs > 0) options.volume = 0;  // the fade brings it up from silence
  engine::SoundHandle controller = audio->Play(databaseName, name, options);
  // Both fades may run at once: the sound then fades away from its start.
  if (fadeInSecs > 0) StartRoutine(FadeIn(controller, fadeInSecs));
  // The fade-out is told to start from 1 because the sound's own volume is already 0 when a
  // fade-in was asked for too; reading it would end the fade at once and stop the sound.
  if (fadeOutSecs > 0) StartRoutine(FadeOut(controller, fadeOutSecs, false, 1.0f));
  return controller;
}

engine::SoundHandle SoundHelper::PlayMusic(std::string_view name, std::string_view databaseName, float fadeInSecs) {
  engine::Audio* audio = MixerWith(databaseName, name);
  if (!audio) return {};
  engine::PlayOptions options;
  if (fadeInSecs > 0) options.volume = 0;
  engine::SoundHandle controller = audio->Play(databaseName, name, options);
  if (fadeInSecs > 0) StartRoutine(FadeIn(controller, fadeInSecs));
  return controller;
}

void SoundHelper::StopMusic(engine::SoundHandle controller, float fadeOutSecs) {
  StartRoutine(FadeOut(std::move(controller), fadeOutSecs, false));
}

void SoundHelper::PauseMusic(engine::SoundHandle controller, float fadeOutSecs) {
  StartRoutine(FadeOut(std::move(controller), fadeOutSecs, true));
}

// Adds deltaTime / seconds to the sound's current volume each frame: over 0.5 s with 0.1 s frames
// that is 0.2 a frame. The handle is taken by value so that the routine keeps its own across the
// waits.
engine::Task<> SoundHelper::FadeIn(engine::SoundHandle controller, float seconds) {
  if (!controller.Valid()) co_return;
  controller.SetVolume(0.0f);
  if (controller.IsPaused()) controller.Resume();
  for (;;) {
    if (!controller.IsPlaying() && !controller.IsPaused()) co_return;  // ended meanwhile
    const float volume = controller.Volume();
    if (volume >= 1.0f) break;
    controller.SetVolume(std::min(volume + GetWorld().time.deltaTime / seconds, 1.0f));
    co_await engine::NextFrame();
  }
  controller.SetVolume(1.0f);
}

engine::Task<> SoundHelper::FadeOut(engine::SoundHandle controller, float seconds, bool pause,
                                    std::optional<float> fromVolume) {
  if (!controller.Valid()) co_return;
  // The start level sets the step and is also the volume restored at the end. From 0.5 over 2 s, a
  // 0.1 s frame takes off 0.5 * 0.1 / 2 = 0.025.
  const float startVolume = fromVolume.value_or(controller.Volume());
  float volume = startVolume;
  while (volume > 0.0f) {
    if (!controller.IsPlaying() && !controller.IsPaused()) co_return;
    // Its own level, not the sound's: a fade-in running alongside does not hold it up.
    volume = seconds > 0 ? std::max(volume - startVolume * GetWorld().time.deltaTime / seconds, 0.0f) : 0.0f;
    controller.SetVolume(volume);
    if (volume > 0.0f) co_await engine::NextFrame();
  }
  if (pause) {
    controller.Pause();
    co_await engine::EndOfFrame();
  } else {
    controller.Stop();
  }
  // Restored only after the stop, or after the pause and the end of its frame, so a later play or
  // resume does not begin silent.
  controller.SetVolume(startVolume);
}

void SoundHelper::PlaySingleSFX(std::string_view name) {
  if (std::find(singleSfxs.begin(), singleSfxs.end(), name) != singleSfxs.end()) return;
  const bool first = singleSfxs.empty();
  // Stored as a string of its own, since the caller's view may no longer be valid at the end of
  // the frame.
  singleSfxs.emplace_back(name);
  // Only the name that makes the list non-empty starts the routine; later names in the same frame
  // are picked up by it.
  if (first) Run(PlayQueuedAtEndOfFrame());
}

engine::Task<> SoundHelper::PlayQueuedAtEndOfFrame() {
  co_await engine::EndOfFrame();
  std::vector<std::string> queued;
  // Emptied before playing, so a name queued from here on finds an empty list and starts a new
  // routine.
  queued.swap(singleSfxs);
  for (const std::string& name : queued) PlaySfx(name);
}

void SoundHelper::TriggerHaptic(HapticType type) {
  if (!soundSettings.IsVibrateOn()) return;
  if (HapticManager* haptics = HapticManager::Instance(GetWorld())) haptics->TriggerHaptic(type);
}

void SoundHelper::Vibrate() { TriggerCustomHaptic(kVibrateIntensity, kVibrateSharpness); }

void SoundHelper::TriggerCustomHaptic(float intensity, float sharpness) {
  if (!soundSettings.IsVibrateOn()) return;
  // Values above 1 are cut to 1, so 1.4 becomes 1; low values are passed on as they are.
  if (HapticManager* haptics = HapticManager::Instance(GetWorld()))
    haptics->PlayTransientHaptics(std::min(intensity, 1.0f), std::min(sharpness, 1.0f));
}

void PlaySfx(std::string_view name) {
  if (SoundHelper* sound = SoundHelper::Instance()) sound->PlaySfx(name);
}

}  // namespace Tervalo::GameFramework
