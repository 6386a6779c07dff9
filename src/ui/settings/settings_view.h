// The settings popup "Settings": switches for music, sound effects, vibration
// and notifications, the graphics quality, three links (rate the app, privacy,
// terms) and the version label.
//
// The music and sound-effect switches are also the keys of a hidden Morse
// entry: music types a dash, effects a dot. A word equal to the cheat pass
// phrase turns the cheat mode on for the rest of the run.
#pragma once

#include <memory>

#include "core/cheats/morse_entry.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Dropdown;
class Text;
class Toggle;
}  // namespace engine::ui

namespace Tervalo::GameFramework {
class SoundSettings;
}

namespace Quorbel {

class SettingsView final : public engine::Component {
 public:
  static constexpr const char* kCheatOn = "Cheat is activated";

  engine::Ref<engine::ui::Text> version;
  engine::Ref<engine::ui::Toggle> btnMusic, btnSfx, btnVibrate, btnNoti;
  engine::Ref<engine::GameObject> graphicsGroup;
  engine::Ref<engine::ui::Dropdown> qualityDropDown;

  void OnClick_ButtonMusic();
  void OnClick_ButtonSfx();
  void OnClick_ButtonVibrate();
  void OnClick_ButtonNoti();
  void OnClick_ButtonRate();
  void OnClick_PrivacyButton();
  void OnClick_TermsButton();
  void OnGraphicsChanged(int graphicID);
  void OnCloseView();

  void UpdateButtons();
  void AddSignal(char signal);
  /// The Morse entry of this popup; none while the cheat mode is on.
  const Tervalo::GameFramework::MorseEntry* Morse() const { return translator.get(); }
  int QualityOption() const { return qualityOption; }

  void Start() override;  // the popup's first frame
  void Update(float) override;
  void OnDestroy() override;

 private:
  Tervalo::GameFramework::SoundSettings* Settings() const;
  void OpenLink(const std::string& url);

  int currentQualityOption = -1;
  int qualityOption = -1;
  std::unique_ptr<Tervalo::GameFramework::MorseEntry> translator;
  engine::Subscription hiding;
  bool closed = false;
};

}  // namespace Quorbel
