/*
 * Ties the popup's controls to the sound settings, the hub and the quality options. Start copies
 * the present state into the controls. A switch changes the stored setting first and then redraws
 * its face from it, so the face shows what is stored. A quality choice is only remembered until
 * the popup starts to hide, when OnCloseView applies it. Meanwhile Update advances the Morse entry
 * that the music and effects switches feed.
 */
#include "ui/settings/settings_view.h"

#include "core/hub/game_master.h"
#include "core/quality/game_quality_options.h"
#include "core/rewards/notification_helper.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/views/popup.h"
#include "framework/common_utils.h"
#include "framework/haptics/haptic_type.h"
#include "framework/sound/sound_helper.h"
#include "framework/sound/sound_names.h"
#include "framework/sound/sound_settings.h"
#include "platform/links.h"
#include "ui/hud_kit.h"

namespace Quorbel {

using Tervalo::GameFramework::CommonUtils;
using Tervalo::GameFramework::GameQualityOptions;
using Tervalo::GameFramework::HapticType;
using Tervalo::GameFramework::MorseEntry;
using Tervalo::GameFramework::MorseTranslator;
using Tervalo::GameFramework::SoundHelper;
using Tervalo::GameFramework::SoundNames;
using Tervalo::GameFramework::SoundSettings;

namespace {

// Effects are on from this quality level up (High).
constexpr int kEffectsFromQuality = 2;

void ShowFace(const engine::Ref<engine::ui::Toggle>& toggle, bool on) {
  if (engine::ui::Toggle* t = toggle.Get()) t->SetIsOn(on, false);
}

}  // namespace

// The pointer leads into the SoundHelper and is not owned here. It is null when there is no
// helper, so callers test it.
SoundSettings* SettingsView::Settings() const {
  SoundHelper* sound = SoundHelper::Instance(GetWorld());
  return sound ? &sound->GetSoundSettings() : nullptr;
}

void SettingsView::Start() {
  GameMaster* hub = Hub(GetWorld());
  if (engine::ui::Text* label = version.Get(); label && hub)
    label->SetText(hub->Version().value_or("") + hub->ABTestGroup());
  SetShown(graphicsGroup, true);
  UpdateButtons();
  const GameQualityOptions* quality = GameQualityOptions::Instance(GetWorld());
  // Both values start equal, so closing without a choice changes nothing. Without quality options
  // both are -1 and the dropdown is left as it is.
  currentQualityOption = qualityOption = quality ? static_cast<int>(quality->CurrentQualityLevel()) : -1;
  if (engine::ui::Dropdown* dropdown = qualityDropDown.Get(); dropdown && qualityOption >= 0)
    dropdown->SetValue(qualityOption, false);
  // With the cheat mode already on no entry is made, and AddSignal and Update then do nothing.
  if (!hub || !hub->IsCheatActive()) translator = std::make_unique<MorseEntry>();
  if (auto* popup = Owner().Get<engine::Popup>()) {
    const engine::Ref<SettingsView> self(this);
    // The subscription is kept in a member so that OnDestroy can end it, and the callback goes
    // through a Ref in case the view has gone first.
    hiding = popup->hideStarted.Subscribe([self] {
      if (SettingsView* view = self.Get()) view->OnCloseView();
    });
  }
}

void SettingsView::OnDestroy() { hiding.Reset(); }

void SettingsView::UpdateButtons() {
  const SoundSettings* settings = Settings();
  if (!settings) return;
  ShowFace(btnMusic, settings->IsMusicOn());
  ShowFace(btnSfx, settings->IsSfxOn());
  ShowFace(btnVibrate, settings->IsVibrateOn());
  ShowFace(btnNoti, settings->IsNotificationOn());
}

// ---- switches ------------------------------------------------------------------------------------

void SettingsView::OnClick_ButtonMusic() {
  PlaySfx(GetWorld(), SoundNames::SFX_BUTTON_CLICK);
  if (SoundSettings* settings = Settings()) {
    settings->ToggleMusic();
    ShowFace(btnMusic, settings->IsMusicOn());
  }
  // Outside the test above, so the dash is typed even when there are no sound settings to change.
  AddSignal(MorseTranslator::DASH);
}

void SettingsView::OnClick_ButtonSfx() {
  if (SoundSettings* settings = Settings()) {
    settings->ToggleSfx();
    ShowFace(btnSfx, settings->IsSfxOn());
  }
  PlaySfx(GetWorld(), SoundNames::SFX_BUTTON_CLICK);  // heard once the effects are on
  AddSignal(MorseTranslator::DOT);
}

void SettingsView::OnClick_ButtonVibrate() {
  PlaySfx(GetWorld(), SoundNames::SFX_BUTTON_CLICK);
  if (SoundSettings* settings = Settings()) {
    settings->ToggleVibrate();
    ShowFace(btnVibrate, settings->IsVibrateOn());
    // Turned on, the switch answers with a buzz.
    if (settings->IsVibrateOn())
      if (SoundHelper* sound = SoundHelper::Instance(GetWorld())) sound->TriggerHaptic(HapticType::Light);
  }
}

void SettingsView::OnClick_ButtonNoti() {
  PlaySfx(GetWorld(), SoundNames::SFX_BUTTON_CLICK);
  SoundSettings* settings = Settings();
  // Without settings there is no new value to pass on, so the reminders are left untouched too.
  if (!settings) return;
  settings->ToggleNotification();
  ShowFace(btnNoti, settings->IsNotificationOn());
  // The reminders are scheduled (or not) from now on by the new switch.
  if (auto* reminders = GetWorld().FindObjectOfType<Quorbel::Rewards::NotificationHelper>(true))
    reminders->UpdateNotificationSetting(settings->IsNotificationOn());
}

// ---- links ---------------------------------------------------------------------------------------

void SettingsView::OpenLink(const std::string& url) {
  PlaySfx(GetWorld(), SoundNames::SFX_BUTTON_CLICK);
  if (auto* links = GetWorld().Service<platform::Links>()) links->Open(url);
}

void SettingsView::OnClick_ButtonRate() {
  // The address is built from the hub's settings, so without a hub the press neither sounds nor
  // opens anything.
  if (GameMaster* hub = Hub(GetWorld())) OpenLink(CommonUtils::GetStoreUrl(hub->Settings().Links(), hub->GetAppId()));
}

void SettingsView::OnClick_PrivacyButton() {
  if (GameMaster* hub = Hub(GetWorld())) OpenLink(CommonUtils::GetPrivacyURL(hub->Settings().Links()));
}

void SettingsView::OnClick_TermsButton() {
  if (GameMaster* hub = Hub(GetWorld())) OpenLink(CommonUtils::GetTermsURL(hub->Settings().Links()));
}

// ---- quality -------------------------------------------------------------------------------------

void SettingsView::OnGraphicsChanged(int graphicID) { qualityOption = graphicID; }

void SettingsView::OnCloseView() {
  // The flag lets the choice be applied once, however often this is called.
  if (closed) return;
  closed = true;
  // The comparison is with the level at opening: going from 1 to 2 and back to 1 applies nothing.
  // A change from 1 to 2 switches the effects on and sets the quality; from 2 to 1 switches them
  // off.
  if (qualityOption == currentQualityOption) return;
  if (GameMaster* hub = Hub(GetWorld())) hub->SetActiveEffect(qualityOption >= kEffectsFromQuality);
  if (GameQualityOptions* quality = GameQualityOptions::Instance(GetWorld())) quality->SetQuality(qualityOption);
}

// ---- Morse entry ---------------------------------------------------------------------------------

void SettingsView::AddSignal(char signal) {
  if (translator) translator->AddSignal(signal);
}

void SettingsView::Update(float) {
  GameMaster* hub = Hub(GetWorld());
  // The cheat mode is asked for on every frame, so an entry in progress stops if the mode is
  // turned on elsewhere.
  if (!translator || (hub && hub->IsCheatActive())) return;
  // Unscaled time measures the pauses between presses, so a slowed or stopped game clock does not
  // stretch them.
  switch (translator->Tick(GetWorld().time.unscaledDeltaTime)) {
    case MorseEntry::Step::Letter:
      // The word is masked: the log must not give the pass phrase away.
      engine::LogInfo("[Cheat]====ResultWord: " + translator->MaskedWord());
      // The word is compared after each finished letter, so the phrase takes effect with its last
      // letter and needs no confirming press.
      if (hub && hub->IsCheatPass(translator->Word())) {
        hub->ActiveCheat();
        if (engine::ui::Text* label = version.Get()) label->SetText(kCheatOn);
        if (SoundHelper* sound = SoundHelper::Instance(GetWorld())) sound->TriggerHaptic(HapticType::Heavy);
        // Dropping the entry ends the typing: later presses of the two switches only change the
        // sound. It comes last because the word above is read from it.
        translator.reset();
      }
      break;
    case MorseEntry::Step::Reset:
      engine::LogInfo("[Cheat]====Reset cheat");
      break;
    case MorseEntry::Step::None:
      break;
  }
}

}  // namespace Quorbel
