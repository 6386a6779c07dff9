// The settings popup and the cheat console in the running game, by taps: the
// switches and the quality survive a restart; the pass phrase tapped in Morse
// on the music (dash) and sound (dot) switches turns the cheat mode on, whose
// console then runs every command.
#include <gtest/gtest.h>

#include "content/cards/cards_play.h"
#include "core/quality/game_quality_options.h"
#include "core/rewards/notification_helper.h"
#include "engine/core/log.h"
#include "engine/ui/toggle.h"
#include "framework/sound/sound_helper.h"
#include "ui/settings/settings_view.h"

namespace content_test {
namespace {

namespace gf = Tervalo::GameFramework;

class Settings : public CardsPlay {
 protected:
  Json OpenSettings() {
    Tap("settings");
    Json state = Do("wait 1");
    EXPECT_TRUE(HasPopup(state, "Settings"));
    return state;
  }
  gf::SoundSettings& Sound() { return gf::SoundHelper::Instance(run->World())->GetSoundSettings(); }
  bool SwitchOn(const char* name) {
    auto* view = run->Find<Quorbel::SettingsView>();
    const engine::Ref<engine::ui::Toggle>* toggles[] = {&view->btnMusic, &view->btnSfx, &view->btnVibrate,
                                                        &view->btnNoti};
    const char* names[] = {"music", "sfx", "vibrate", "notify"};
    for (int i = 0; i < 4; ++i)
      if (std::string_view(names[i]) == name) return (*toggles[i])->IsOn();
    return false;
  }
  /// Taps one letter: music for a dash, sound for a dot, then the pause that ends it.
  void TapLetter(std::string_view code) {
    for (char signal : code) Tap(signal == '-' ? "music" : "sfx");
    Do("wait 0.6");
  }
  void TapWord(std::string_view word) {
    static const char* kCodes[] = {".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",
                                   ".---", "-.-",  ".-..", "--",   "-.",  "---",  ".--.", "--.-", ".-.",
                                   "...",  "-",    "..-",  "...-", ".--", "-..-", "-.--", "--.."};
    for (char letter : word) TapLetter(kCodes[letter - 'a']);
  }
  /// Clears what the line holds (a command that worked stays in it), types the text and sends it.
  Json Command(const std::string& text) {
    Tap("input");
    Do("type " + std::string(64, '\b') + text);
    Tap("submit");
    return Do("wait 0.5");
  }
  Json OpenConsole() {
    const std::string phrase = run->Hub().Settings().cheatPass;
    OpenSettings();
    TapWord(phrase);
    Json state = Do("state");
    EXPECT_TRUE(run->Hub().IsCheatActive());
    EXPECT_TRUE(HasText(state, "Cheat is activated"));
    Tap("close");
    Do("wait 1");
    Tap("cheat");
    state = Do("wait 1");
    EXPECT_TRUE(HasPopup(state, "Cheat"));
    return state;
  }
};

TEST_F(Settings, TheSwitchesAndTheQualitySurviveARestart) {
  Start();
  OpenSettings();
  const bool music = Sound().IsMusicOn();
  const bool reminding = Sound().IsNotificationOn();  // set from the permission once the reminders unlock
  EXPECT_EQ(SwitchOn("music"), music);
  EXPECT_EQ(SwitchOn("notify"), reminding);
  EXPECT_FALSE(SwitchOn("vibrate")) << "vibration is off until the player turns it on";
  Tap("music");
  Tap("vibrate");
  Tap("notify");
  auto* reminders = run->Find<Quorbel::Rewards::NotificationHelper>();
  ASSERT_NE(reminders, nullptr);
  EXPECT_EQ(reminders->IsNotificationOn(), !reminding) << "the reminders follow the switch at once";
  Tap("quality");
  Tap("quality:0");
  Tap("close");
  Do("wait 1");
  ASSERT_EQ(gf::GameQualityOptions::Instance(run->World())->CurrentQualityLevel(),
            gf::GameQualityOptions::GameQualityLevel::Low);
  EXPECT_FALSE(run->Hub().IsActiveEffect()) << "no effects below High";

  Restart();
  EXPECT_EQ(Sound().IsMusicOn(), !music);
  EXPECT_TRUE(Sound().IsVibrateOn());
  EXPECT_EQ(Sound().IsNotificationOn(), !reminding);
  EXPECT_EQ(gf::GameQualityOptions::Instance(run->World())->CurrentQualityLevel(),
            gf::GameQualityOptions::GameQualityLevel::Low);
}

TEST_F(Settings, AWrongWordOrASlowLetterTurnsNothingOnAndAPauseStartsAfresh) {
  Start();
  OpenSettings();
  const std::string phrase = run->Hub().Settings().cheatPass;
  TapWord("q");  // a word that is not the phrase
  Do("wait 3");
  // One letter's signals too far apart: two letters, not the one.
  Tap("music");
  Do("wait 0.5");
  Tap("music");
  Do("wait 3");
  EXPECT_FALSE(run->Hub().IsCheatActive());
  TapWord(phrase);
  EXPECT_TRUE(run->Hub().IsCheatActive());
}

TEST_F(Settings, ThePhraseTappedInMorseOpensAConsoleThatRunsEveryCommand) {
  Start();
  std::vector<std::string> cheatLines;
  const engine::LogSink before = engine::SetLogSink([&](engine::LogLevel, std::string_view line) {
    if (line.starts_with("[Cheat]")) cheatLines.emplace_back(line);
  });
  OpenConsole();
  engine::SetLogSink(before);
  // The log follows the typing, one line a letter, and never spells the phrase.
  const std::string phrase = run->Hub().Settings().cheatPass;
  EXPECT_EQ(cheatLines.size(), phrase.size());
  for (const std::string& line : cheatLines) EXPECT_EQ(line.find(phrase), std::string::npos) << line;

  Json state = Command("spawn M3");
  Do("wait 1");
  EXPECT_EQ(CountOf(Do("state"), "M3"), 1);
  EXPECT_TRUE(HasPopup(state, "Cheat")) << "spawn keeps the console open";
  EXPECT_TRUE(HasText(state, "spawn M3")) << "and the command that worked stays in the line";
  Tap("submit");
  Do("wait 1");
  EXPECT_EQ(CountOf(Do("state"), "M3"), 2) << "to be sent again";

  auto* meter = run->Find<gf::FPSDisplay>();
  ASSERT_NE(meter, nullptr);
  Command("fps on");
  EXPECT_TRUE(meter->IsCounting());
  Command("FPS On");  // the word in capitals works; the argument is compared exactly
  EXPECT_FALSE(meter->IsCounting());
  Command("effect off");
  EXPECT_FALSE(run->Hub().IsActiveEffect());
  Command("effect on");
  EXPECT_TRUE(run->Hub().IsActiveEffect());

  state = Command("dance");
  EXPECT_TRUE(HasText(state, "Invalid command"));
  EXPECT_FALSE(HasText(state, "dance")) << "a wrong command is cleared under its error";
  Tap("ui");  // the whole UI hides, and comes back
  EXPECT_FALSE(run->Hub().IsUIEnable());
  Tap("ui");
  EXPECT_TRUE(run->Hub().IsUIEnable());

  state = Command("win");
  state = Do("wait 2");
  EXPECT_EQ(state["game"], "RESULT");
  EXPECT_FALSE(HasPopup(state, "Cheat"));
}

TEST_F(Settings, GotoTakesThePlayerToThatLevel) {
  Start();
  OpenConsole();
  Command("goto 12");
  Json state = Do("wait 3");
  EXPECT_EQ(state["level"], 12);
  EXPECT_EQ(Profile().CurrentLevel(), 11);
  EXPECT_FALSE(HasPopup(state, "Cheat"));
}

}  // namespace
}  // namespace content_test
