// The player's four sound switches, kept in the preferences: the music and
// effects sliders (0..1, mapped linearly in decibels onto the mixer's
// "MusicVolume" and "SfxVolume" up to their authored levels), vibration and
// notifications. Vibration and notifications are off until the player turns
// them on. A slider within 0.1 of the minimum counts as off.
#pragma once

#include <string_view>

namespace engine {
class Audio;
}
namespace platform {
class Preferences;
}

namespace Tervalo::GameFramework {

class SoundSettings {
 public:
  static constexpr std::string_view STR_MUSIC_VOLUME = "MusicVolume";   // float slider
  static constexpr std::string_view STR_SFX_VOLUME = "SfxVolume";       // float slider
  static constexpr std::string_view STR_VIBRATE = "Vibrate";            // int 0 or 1
  static constexpr std::string_view STR_NOTIFICATION = "Notification";  // int 0 or 1
  static constexpr int DEFAULT_VIBRATION = 0;
  static constexpr int DEFAULT_NOTIFICATION = 0;
  static constexpr float kOffWithin = 0.1f;  // of the minimum, a slider counts as off

  float MIN_SLIDER = 0.0f;
  float MAX_SLIDER = 1.0f;
  float MIN_VOLUME_DB = -80.0f;
  static constexpr float kAuthoredDb = 0.0f;  // the mixer's level for sounds as they were made
  float MAX_MUSIC_DB = kAuthoredDb;           // a full slider, in decibels
  float MAX_SFX_DB = kAuthoredDb;

  /// Takes the authored levels as full volume, then applies the stored
  /// settings to the mixer. Either may be null (no sound, no storage: the defaults
  /// apply); both must outlive these settings.
  void Init(engine::Audio* audio, platform::Preferences* store);

  void FetchSettings();
  void FetchMusicSetting();
  void FetchSfxSetting();
  void FetchVibrateSetting();
  void FetchNotificationSetting();

  /// Sets the mixer to a slider's level; reads it back as a slider.
  void SetMusicMixer(float slider);
  void SetSfxMixer(float slider);
  float GetMusicMixer() const;
  float GetSfxMixer() const;

  /// The settings popup's switches: a slider goes to 0 when on, to full when off.
  void ToggleMusic();
  void ToggleSfx();
  void ToggleVibrate();
  void ToggleNotification();
  /// The same, turning on to the slider last read instead of full.
  void ToggleMusicWithCurrentValue();
  void ToggleSfxWithCurrentValue();
  /// Sets a slider: the mixer, the preference and the switch follow it.
  void UpdateMusicVolume(float slider);
  void UpdateSfxVolume(float slider);

  bool IsMusicOn() const { return _isMusicOn; }
  bool IsSfxOn() const { return _isSfxOn; }
  bool IsVibrateOn() const { return _isVibrateOn; }
  bool IsNotificationOn() const { return _isNotificationOn; }
  float CurrentMusicSlider() const { return _currentMusicSlider; }
  float CurrentSfxSlider() const { return _currentSfxSlider; }

 private:
  struct Channel;
  Channel Music();
  Channel Sfx();
  void Fetch(const Channel& channel);
  void SetMixer(const Channel& channel, float slider);
  float GetMixer(std::string_view parameter, float maxDb) const;
  void Toggle(const Channel& channel, float onSlider);
  void Update(const Channel& channel, float slider);
  bool CountsAsOn(float slider) const;

  engine::Audio* mixer = nullptr;
  platform::Preferences* preferences = nullptr;
  bool _isMusicOn = true;
  bool _isSfxOn = true;
  bool _isVibrateOn = false;
  bool _isNotificationOn = false;
  float _currentMusicSlider = 1.0f;
  float _currentSfxSlider = 1.0f;
};

}  // namespace Tervalo::GameFramework
