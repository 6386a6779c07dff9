// The backend wrapper on the desktop backend: start-up across the worker
// thread, the remote-configuration getters and their fallbacks, sign-in and
// user properties.
#include "services/backend/firebase_manager.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "services/analytics/analytics_helper.h"
#include "services/support/services_run.h"

namespace {

using services_test::Install;
using services_test::ServicesRun;
using Tervalo::GameFramework::AnalyticsHelper;
using Tervalo::GameFramework::FirebaseManager;

constexpr int kStartFrames = 5;  // more than initialisation needs on the desktop

// Holds one key for each kind of value the getters must deal with: numbers written as text and
// bare, plain words, an empty text, a fraction, a nested object and a number beyond 32 bits.
const char* kRemote = R"({"Seven": "7", "GameSpeed": 2, "Text": "abc", "Empty": "", "Half": "2.5",
  "Flag": "true", "Maybe": "maybe", "AdData": {"BannerLevel": 3}, "Big": 4294967297})";

// Fixture that builds the run in Start instead of its constructor, because the tests need
// different switches and sources. Start leaves Init to the test, so handlers can be attached
// before anything happens.
class Backend : public testing::Test {
 protected:
  /// A run whose remote configuration is `text` in a file, or `source` as given.
  FirebaseManager& Start(bool remoteConfig, bool authentication, std::optional<std::string> source = {}) {
    // Leaving the source out means a file with kRemote; a source that is passed in is used as it
    // is and no file is written.
    if (!source) {
      const auto file = install.folder.Path() / "remote.json";
      // The stream is a temporary that closes at the end of this statement, so the file is
      // complete before the run is created.
      std::ofstream(file) << kRemote;
      source = file.string();
    }
    run = std::make_unique<ServicesRun>(install, *source);
    FirebaseManager* manager = nullptr;
    run->Services([&](engine::GameObject& root) {
      manager = &root.Add<FirebaseManager>();
      // Set before Init is called, since these switches decide what the start-up has to wait for.
      manager->enableFirebaseRemoteConfig = remoteConfig;
      manager->enableAuthentication = authentication;
      root.Add<AnalyticsHelper>();
    });
    return *manager;
  }

  // Has to be declared before run, which is built from it and must be destroyed first.
  Install install;
  std::unique_ptr<ServicesRun> run;
};

TEST_F(Backend, GettersAnswerTheirFallbackUntilInitialisedAndForMissingEmptyOrBadValues) {
  FirebaseManager& backend = Start(true, false);
  backend.Init();
  // The file says 7, so an answer of 3 shows the fallback in use although Init has been called.
  EXPECT_EQ(backend.GetIntValueRemoteConfig("Seven", 3), 3);  // before initialisation
  run->Frames(kStartFrames);
  // Stops the test here on failure, because without initialisation the getters would answer with
  // their fallbacks and the checks below would mean nothing.
  ASSERT_TRUE(backend.CheckFirebaseInit());

  struct IntCase {
    const char* key;
    int expected;
  };
  // "Big" is 2 to the power 32 plus 1, and its low 32 bits are 1. "Half" is refused as a whole
  // number and gives the fallback, not a 2 cut from 2.5. No value in the table is -1, so that
  // answer always means the fallback.
  for (IntCase c : {IntCase{"Seven", 7}, IntCase{"GameSpeed", 2}, IntCase{"Big", 1}, IntCase{"Text", -1},
                    IntCase{"Empty", -1}, IntCase{"Missing", -1}, IntCase{"Half", -1}})
    EXPECT_EQ(backend.GetIntValueRemoteConfig(c.key, -1), c.expected) << c.key;
  EXPECT_FLOAT_EQ(backend.GetFloatValueRemoteConfig("Half", 1), 2.5f);
  EXPECT_FLOAT_EQ(backend.GetFloatValueRemoteConfig("Text", 1), 1);
  // An object comes back as compact JSON text, without the space it had in the file.
  EXPECT_EQ(backend.GetStringValueRemoteConfig("AdData", "{}"), R"({"BannerLevel":3})");
  EXPECT_EQ(backend.GetStringValueRemoteConfig("Empty", "fallback"), "fallback");
  EXPECT_EQ(backend.GetStringValueRemoteConfig("Missing", "fallback"), "fallback");
  EXPECT_TRUE(backend.GetBoolValueRemoteConfig("Flag", false));
  // A word that is neither true nor false gives the fallback; passing true here tells that apart
  // from reading it as false.
  EXPECT_TRUE(backend.GetBoolValueRemoteConfig("Maybe", true));
  EXPECT_FALSE(backend.GetBoolValueRemoteConfig("Missing", false));
}

TEST_F(Backend, InitialisationRunsOnTheMainThreadAfterTheWorkersCheck) {
  FirebaseManager& backend = Start(false, false);
  // A default thread id matches no running thread, so the comparison with the main thread below
  // also proves that the handler ran.
  std::thread::id heardOn;
  backend.onCheckFirebaseDependencyFinish = [&](bool) { heardOn = std::this_thread::get_id(); };
  std::thread::id checkedOn;
  // Asks the backend directly, beside the manager's own request, to record the thread on which its
  // answer arrives.
  run->backend.CheckAndFixDependencies(
      [&](platform::sdk::DependencyStatus) { checkedOn = std::this_thread::get_id(); });
  backend.Init();
  // Init returns before the check has been answered; the result is taken up during the frames that
  // follow.
  EXPECT_FALSE(backend.CheckFirebaseInit());
  run->Frames(kStartFrames);
  EXPECT_TRUE(backend.CheckFirebaseInit());  // with fetch and sign-in off, initialisation is enough
  EXPECT_NE(checkedOn, std::this_thread::get_id());
  EXPECT_EQ(heardOn, std::this_thread::get_id());
  EXPECT_TRUE(backend.IsFirebaseAnalyticInitSuccess());
}

TEST_F(Backend, SignInIsAwaitedWhenSwitchedOn) {
  FirebaseManager& backend = Start(false, true);
  backend.Init();
  run->Frames(kStartFrames);
  EXPECT_TRUE(backend.CheckFirebaseInit());
  EXPECT_EQ(backend.GetUserID(), "anonymous");
}

TEST_F(Backend, AFailedFetchKeepsTheBackendWaitingAndServesFallbacks) {
  // This path lies in the install's own folder and nothing writes it, so the fetch has to fail.
  FirebaseManager& backend = Start(true, false, (install.folder.Path() / "missing.json").string());
  std::vector<bool> fetches;
  backend.onRemoteConfigFetchComplete = [&](bool ok) { fetches.push_back(ok); };
  backend.Init();
  run->Frames(kStartFrames);
  // Exactly one report: the failure is announced once and not repeated within these frames.
  EXPECT_EQ(fetches, std::vector<bool>{false});
  // With remote configuration switched on, initialisation alone is not enough; a fetch must also
  // have succeeded.
  EXPECT_FALSE(backend.CheckFirebaseInit());
  EXPECT_FALSE(backend.IsRemoteConfigReady());
  EXPECT_EQ(backend.GetIntValueRemoteConfig("Seven", 3), 3);
}

TEST_F(Backend, NoSourceFetchesNothingAtOnce) {
  FirebaseManager& backend = Start(true, false, "");
  backend.Init();
  run->Frames(kStartFrames);
  // Unlike after a failed fetch, the backend counts as ready here, and a getter simply finds no
  // value.
  EXPECT_TRUE(backend.CheckFirebaseInit());
  EXPECT_EQ(backend.GetStringValueRemoteConfig("Seven", "none"), "none");
}

TEST_F(Backend, RemoteConfigurationComesFromAnAddress) {
  httplib::Server server;
  server.Get("/config.json", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"ReviewLevel": 9})", "application/json");
  });
  // Binding comes before the thread starts, so the chosen port is known when the address is put
  // together.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });

  FirebaseManager& backend = Start(true, false, "http://127.0.0.1:" + std::to_string(port) + "/config.json");
  backend.Init();
  // A download is not local work: frames go on while it runs.
  for (int i = 0; i < 500 && !backend.CheckFirebaseInit(); ++i) {
    run->Frame();
    // The download takes real time, not game time, so each pass sleeps: 500 passes of 10 ms allow
    // about five seconds before giving up.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The order matters: the serving thread stays in listen_after_bind until the server is stopped,
  // so joining first would never return.
  server.stop();
  serving.join();
  // The fallback is 5, so 9 can have come only from the server; a download that timed out shows up
  // here as well.
  EXPECT_EQ(backend.GetIntValueRemoteConfig("ReviewLevel", 5), 9);
}

TEST_F(Backend, AUserPropertyWaitsForInitialisation) {
  FirebaseManager& backend = Start(false, false);
  backend.SetUserProperty("adjust_id", "abc123");
  // Frames alone must not send the property: it is held until Init has been called and has
  // finished.
  run->Frames(kStartFrames);
  EXPECT_TRUE(install.Named("set_user_property").empty());
  backend.Init();
  run->Frames(kStartFrames);
  const auto properties = install.Named("set_user_property");
  // The held property goes out exactly once after initialisation.
  ASSERT_EQ(properties.size(), 1u);
  EXPECT_EQ(properties[0]["params"]["adjust_id"], "abc123");
}

TEST(RemoteConfigText, IsOneObjectWhoseOtherValuesBecomeTheirJsonText) {
  std::string error;
  // Valid JSON, but the top level must be an object.
  EXPECT_FALSE(platform::ParseRemoteConfig("[1, 2]", &error));
  EXPECT_FALSE(platform::ParseRemoteConfig("{broken", &error));
  // Nesting that a megabyte of brackets allows would overflow the stack when written back as text.
  constexpr size_t kDeep = 400000;
  // The brackets are balanced, so the text is refused for its depth and not as broken JSON.
  EXPECT_FALSE(
      platform::ParseRemoteConfig("{\"a\": " + std::string(kDeep, '[') + std::string(kDeep, ']') + "}", &error));
  // One less than the limit because the enclosing object is itself a level, which puts this text
  // exactly at the deepest nesting allowed.
  const std::string deepest =
      std::string(platform::kMaxRemoteNesting - 1, '[') + std::string(platform::kMaxRemoteNesting - 1, ']');
  EXPECT_TRUE(platform::ParseRemoteConfig("{\"a\": " + deepest + "}", &error)) << error;
  const auto values = platform::ParseRemoteConfig(R"({"a": "x", "b": 1.5, "c": true, "d": null})", &error);
  ASSERT_TRUE(values);
  EXPECT_EQ(values->at("a"), "x");
  EXPECT_EQ(values->at("b"), "1.5");
  EXPECT_EQ(values->at("c"), "true");
  // A null is kept as the word "null", so its key counts as present and not as missing.
  EXPECT_EQ(values->at("d"), "null");
}

}  // namespace
