/*
 * Checks the desktop's links, child programs, vibration and notifications. Apart from the
 * programs, each service hands a PlatformEvent to the callback it was built with, and the tests
 * collect these to see what was asked for, in which order. Names of programs that do not exist
 * stand for a machine without an opener or notifier.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "platform/desktop/desktop_links.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/process.h"
#include "platform/desktop/recording_vibrator.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {

// An address needs http or https and a host, and the host may not begin with a dash, which a
// command line could take for an option. Blanks and line breaks are refused as well.
TEST(Links, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool openable;
  } cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org/terms?lang=en&x=1", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://", false},
      {"https://-oProxyCommand=x", false},
      {"https://example.org/a b", false},
      {"https://example.org/\nsecond", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;

  std::vector<PlatformEvent> reported;
  DesktopLinks links([&](const PlatformEvent& e) { reported.push_back(e); }, "no-such-opener-program");
  EXPECT_TRUE(links.Open("https://example.org/privacy"));  // no opener here, but the request stands
  EXPECT_FALSE(links.Open("file:///etc/passwd"));
  // One event for two calls: the refused address is not reported.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].service, "links");
  EXPECT_EQ(reported[0].name, "open_url");
  EXPECT_EQ(std::get<std::string>(reported[0].params.at(0).value), "https://example.org/privacy");
}

TEST(Programs, GetTheirArgumentsAsGivenWithNoShell) {
  TempFolder temp;
  const auto script = temp.Path() / "echo-args";
  const auto out = temp.Path() / "args";
  {
    // The inner block closes the script before it is run; otherwise its text might still be
    // buffered, and Linux refuses to execute a file that is open for writing.
    std::ofstream file(script);
    // Puts each argument in brackets on its own line, so one that was split, joined or expanded on
    // the way would show.
    file << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"" << out.string() << "\"\n";
  }
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);

  auto program = FindProgram(script.string());
  ASSERT_TRUE(program);
  auto pid = StartProgram({*program, "https://x.org/?a=1;rm -rf ~", "$(touch pwned)", "-- title"});
  ASSERT_TRUE(pid) << pid.Error();
  // The script writes its output in another process, so the file is complete only after this wait.
  EXPECT_EQ(WaitProgram(*pid), 0);
  std::ifstream in(out);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "[https://x.org/?a=1;rm -rf ~]\n[$(touch pwned)]\n[-- title]\n");
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "pwned"));

  EXPECT_TRUE(FindProgram("sh"));
  EXPECT_FALSE(FindProgram("no-such-program-anywhere"));
  // A program that cannot be started is reported here, not later through its exit code.
  EXPECT_FALSE(StartProgram({"/nonexistent/program"}));
}

TEST(Vibrator, RecordsWhatItWasAskedInOrder) {
  std::vector<PlatformEvent> reported;
  RecordingVibrator vibrator([&](const PlatformEvent& e) { reported.push_back(e); });
  EXPECT_TRUE(vibrator.HasVibrator());
  EXPECT_TRUE(vibrator.HasAmplitudeControl());
  vibrator.OneShot(40, 128);
  vibrator.OneShot(20, 999);  // held to the motor's range
  vibrator.OneShot(0, 50);    // nothing to do
  vibrator.Predefined(VibrationEffect::HeavyClick);
  vibrator.Cancel();

  // Five calls leave four events, since the one-shot of 0 ms is dropped. This check is fatal
  // because the lines below index up to 3.
  ASSERT_EQ(reported.size(), 4u);
  EXPECT_EQ(vibrator.Requests().size(), 4u);
  EXPECT_EQ(reported[0].name, "one_shot");
  EXPECT_EQ(reported[0].params[0].key, "ms");
  EXPECT_EQ(std::get<int64_t>(reported[0].params[0].value), 40);
  EXPECT_EQ(std::get<int64_t>(reported[0].params[1].value), 128);
  EXPECT_EQ(std::get<int64_t>(reported[1].params[1].value), Vibrator::kMaxAmplitude);
  EXPECT_EQ(reported[2].name, "predefined");
  EXPECT_EQ(std::get<std::string>(reported[2].params[0].value), "heavy_click");
  EXPECT_EQ(reported[3].name, "cancel");
  for (const auto& e : reported) EXPECT_EQ(e.service, "vibration");
}

TEST(Notifications, WithNoNotifierTheyAreRecordedButNotShown) {
  std::vector<PlatformEvent> reported;
  DesktopNotifications notes([&](const PlatformEvent& e) { reported.push_back(e); }, "Quorbel", "no-such-notifier");
  EXPECT_FALSE(notes.Available());
  // False tells the caller that nothing was shown, yet the request still makes its one event.
  EXPECT_FALSE(notes.Show("Chest ready", "Come and open it!"));
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].service, "notifications");
}

}  // namespace
