/*
 * Keeps the sound switches in step between three places: the fields here, the stored preferences
 * and the mixer's decibel levels. Music and effects share one set of routines, each working on a
 * Channel that refers to the fields of one of them. Init must come first for stored values to be
 * read and levels to reach the mixer; without a mixer or preferences, the steps that need them are
 * skipped or use defaults.
 */
#include "framework/sound/sound_settings.h"

#include <cmath>
#include <string>

#include "engine/audio/audio.h"
#include "framework/common_utils.h"
#include "platform/preferences.h"

namespace Tervalo::GameFramework {

/// What the music and the effects each keep: one description serves both.
struct SoundSettings::Channel {
  std::string_view preference;  // the slider's preference key
  std::string_view parameter;   // the mixer's exposed parameter
  // The references lead into the SoundSettings object, so the shared routines change its fields
  // even through a const Channel. A Channel must not outlive that object.
  float& maxDb;
  bool& isOn;
  float& currentSlider;
};

SoundSettings::Channel SoundSettings::Music() {
  return {STR_MUSIC_VOLUME, engine::Audio::kMusicVolume, MAX_MUSIC_DB, _isMusicOn, _currentMusicSlider};
}

SoundSettings::Channel SoundSettings::Sfx() {
  return {STR_SFX_VOLUME, engine::Audio::kSfxVolume, MAX_SFX_DB, _isSfxOn, _currentSfxSlider};
}

void SoundSettings::Init(engine::Audio* audio, platform::Preferences* store) {
  mixer = audio;
  preferences = store;
  // Full volume is the level the sounds were made for: 0 dB on the mixer. It is
  // not read back from the mixer, which may still hold a lowered level.
  MAX_MUSIC_DB = kAuthoredDb;
  MAX_SFX_DB = kAuthoredDb;
  // Comes last because fetching maps sliders onto the mixer, which needs the pointers and the
  // maximum levels set above.
  FetchSettings();
}

// With a minimum of 0, a slider of 0.05 counts as off and 0.5 as on.
bool SoundSettings::CountsAsOn(float slider) const { return std::fabs(slider - MIN_SLIDER) >= kOffWithin; }

void SoundSettings::FetchSettings() {
  FetchMusicSetting();
  FetchSfxSetting();
  FetchVibrateSetting();
  FetchNotificationSetting();
}

void SoundSettings::FetchMusicSetting() { Fetch(Music()); }
void SoundSettings::FetchSfxSetting() { Fetch(Sfx()); }

// Brings field, mixer and switch in line with the stored slider. It writes no preference, so a
// first start leaves the key absent.
void SoundSettings::Fetch(const Channel& channel) {
  const std::string key(channel.preference);
  // At the first start there is no preference yet: the mixer's own level, full volume.
  const float slider = preferences && preferences->HasKey(key) ? preferences->GetFloat(key, MAX_SLIDER)
                                                               : GetMixer(channel.parameter, channel.maxDb);
  channel.currentSlider = slider;
  SetMixer(channel, slider);
  channel.isOn = CountsAsOn(slider);
}

void SoundSettings::FetchVibrateSetting() {
  _isVibrateOn =
      (preferences ? preferences->GetInt(std::string(STR_VIBRATE), DEFAULT_VIBRATION) : DEFAULT_VIBRATION) != 0;
}

void SoundSettings::FetchNotificationSetting() {
  _isNotificationOn = (preferences ? preferences->GetInt(std::string(STR_NOTIFICATION), DEFAULT_NOTIFICATION)
                                   : DEFAULT_NOTIFICATION) != 0;
}

void SoundSettings::SetMusicMixer(float slider) { SetMixer(Music(), slider); }
void SoundSettings::SetSfxMixer(float slider) { SetMixer(Sfx(), slider); }
float SoundSettings::GetMusicMixer() const { return GetMixer(engine::Audio::kMusicVolume, MAX_MUSIC_DB); }
float SoundSettings::GetSfxMixer() const { return GetMixer(engine::Audio::kSfxVolume, MAX_SFX_DB); }

void SoundSettings::SetMixer(const Channel& channel, float slider) {
  if (!mixer) return;
  // Linear in decibels: with the range -80 to 0, a slider of 0.5 gives -40 dB and 0.25 gives -60
  // dB.
  mixer->SetFloat(channel.parameter, CommonUtils::Map(slider, MIN_SLIDER, MAX_SLIDER, MIN_VOLUME_DB, channel.maxDb));
}

float SoundSettings::GetMixer(std::string_view parameter, float maxDb) const {
  // Equal ends would leave the reverse mapping a range of zero width to divide by, so that case
  // reads as full, as does a missing mixer.
  if (!mixer || maxDb == MIN_VOLUME_DB) return MAX_SLIDER;
  // A parameter the mixer cannot report counts as its maximum level, hence a full slider. A
  // reading of -20 dB gives 0.75.
  const float decibels = mixer->GetFloat(parameter).value_or(maxDb);
  return CommonUtils::Map(decibels, MIN_VOLUME_DB, maxDb, MIN_SLIDER, MAX_SLIDER);
}

void SoundSettings::ToggleMusic() { Toggle(Music(), MAX_SLIDER); }
void SoundSettings::ToggleSfx() { Toggle(Sfx(), MAX_SLIDER); }
void SoundSettings::ToggleMusicWithCurrentValue() { Toggle(Music(), _currentMusicSlider); }
void SoundSettings::ToggleSfxWithCurrentValue() { Toggle(Sfx(), _currentSfxSlider); }

void SoundSettings::Toggle(const Channel& channel, float onSlider) {
  // Chosen from the switch before it is flipped. The current slider is left alone: at 0.6,
  // switching off stores 0, and ToggleMusicWithCurrentValue can then bring 0.6 back.
  const float slider = channel.isOn ? 0.0f : onSlider;
  channel.isOn = !channel.isOn;
  SetMixer(channel, slider);
  if (preferences) preferences->SetFloat(std::string(channel.preference), slider);
}

void SoundSettings::UpdateMusicVolume(float slider) { Update(Music(), slider); }
void SoundSettings::UpdateSfxVolume(float slider) { Update(Sfx(), slider); }

// Unlike Toggle, this also records the slider as the current one and derives the switch from it,
// so dragging to 0.05 switches the channel off.
void SoundSettings::Update(const Channel& channel, float slider) {
  channel.currentSlider = slider;
  channel.isOn = CountsAsOn(slider);
  SetMixer(channel, slider);
  if (preferences) preferences->SetFloat(std::string(channel.preference), slider);
}

// Changes only the flag and the preference; SoundHelper reads the flag at each haptic request, so
// the change applies from the next one.
void SoundSettings::ToggleVibrate() {
  _isVibrateOn = !_isVibrateOn;
  if (preferences) preferences->SetInt(std::string(STR_VIBRATE), _isVibrateOn ? 1 : 0);
}

void SoundSettings::ToggleNotification() {
  _isNotificationOn = !_isNotificationOn;
  if (preferences) preferences->SetInt(std::string(STR_NOTIFICATION), _isNotificationOn ? 1 : 0);
}

}  // namespace Tervalo::GameFramework
