// Audio-logo ads: the delay between two, the rectangle they are linked to, and
// the impression event.
#include "services/ads/odeeo_ads.h"

#include <gtest/gtest.h>

#include "services/analytics/analytics_helper.h"
#include "services/backend/firebase_manager.h"
#include "services/support/services_run.h"

namespace {

using services_test::Install;
using services_test::ServicesRun;
using Tervalo::GameFramework::AnalyticsHelper;
using Tervalo::GameFramework::FirebaseManager;
using Tervalo::GameFramework::OdeeoAds;

// A frame of 1/16 s: its sums are exact, so "30 seconds" is 30 to the bit.
constexpr float kStep = 1.0f / 16;
constexpr int kPerSecond = 16;

class AudioAds : public testing::Test {
 protected:
  AudioAds() : run(install) {
    run.Services([&](engine::GameObject& root) {
      root.Add<FirebaseManager>();
      root.Add<AnalyticsHelper>();
      audio = &root.Add<OdeeoAds>();
    });
    run.Frames(2, kStep);  // the SDK is ready before the first frame steps, at 0 s
  }
  void Seconds(int seconds) { run.Frames(seconds * kPerSecond, kStep); }
  platform::sdk::ScreenRectSource Rect(glm::vec4 rect) {
    return [rect] { return std::optional<glm::vec4>(rect); };
  }

  Install install;
  ServicesRun run;
  OdeeoAds* audio = nullptr;
};

TEST_F(AudioAds, WaitMoreThanTheirDelayAfterTheSdkIsReady) {
  audio->SetAnchorPosition(Rect({100, 200, 120, 160}));
  run.Frames(30 * kPerSecond - 2, kStep);  // 30 s since the SDK became ready
  audio->ShowAd();
  EXPECT_FALSE(run.ads.Audio().Playing());
  run.Frames(2, kStep);
  audio->ShowAd();
  EXPECT_TRUE(run.ads.Audio().Playing());
  run.Frame(kStep);

  const auto impressions = install.Named("audio_ad_impression");
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(impressions[0]["params"]["network"], "Odeeo");
  EXPECT_TRUE(impressions[0]["params"]["value"].is_number_float());
}

TEST_F(AudioAds, NeedTheirRectangleAndKeepTheFirstOne) {
  audio->ShowAd();
  Seconds(31);
  audio->ShowAd();
  EXPECT_FALSE(run.ads.Audio().Playing());  // no rectangle yet

  audio->SetAnchorPosition(Rect({100, 200, 120, 160}));
  audio->SetAnchorPosition(Rect({500, 500, 50, 50}));
  audio->ShowAd();
  ASSERT_TRUE(run.ads.Audio().LogoRect());
  EXPECT_EQ(*run.ads.Audio().LogoRect(), glm::vec4(100, 200, 120, 120));  // top centre of the first rectangle
}

TEST_F(AudioAds, CountTheirDelayFromTheLastClose) {
  audio->SetAnchorPosition(Rect({0, 0, 100, 100}));
  Seconds(31);
  audio->ShowAd();
  Seconds(2);
  run.ads.Audio().CloseAd();
  run.Frame(kStep);  // the close is heard
  ASSERT_FALSE(run.ads.Audio().Playing());
  run.Frames(29 * kPerSecond - 1, kStep);
  audio->ShowAd();
  EXPECT_FALSE(run.ads.Audio().Playing());
  Seconds(2);
  audio->ShowAd();
  EXPECT_TRUE(run.ads.Audio().Playing());
}

}  // namespace
