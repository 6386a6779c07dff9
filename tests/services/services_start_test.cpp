// The services root starting as the start-up sequence drives it: the backend
// and the attribution SDK come up, and the attribution device id becomes the
// analytics user property "adjust_id" and the ad network's user id.
#include <gtest/gtest.h>

#include "services/analytics/analytics_helper.h"
#include "services/attribution/adjust_helper.h"
#include "services/backend/firebase_manager.h"
#include "services/services_root.h"
#include "services/support/services_run.h"

namespace {

using services_test::Install;
using services_test::ServicesRun;
using namespace Tervalo::GameFramework;

TEST(ServicesStart, TheDeviceIdReachesAnalyticsAndTheAdNetwork) {
  Install install;
  ServicesRun run(install);
  run.Services([](engine::GameObject& root) {
    ServiceComponents services = AddServiceComponents(root);
    services.backend.enableFirebaseRemoteConfig = true;
    services.backend.enableAuthentication = true;
    root.GetWorld().DontDestroyOnLoad(root);
  });

  AnalyticsHelper::LogEventLoadDependencyStart();
  FirebaseManager::Instance()->Init();
  Tervalo::AdjustHelper::Instance()->Init();
  Tervalo::AdjustHelper::Instance()->TryGetAdjustID([&](const std::string& id) {
    FirebaseManager::Instance()->SetUserProperty("adjust_id", id);
    run.ads.SetUserId(id);
  });
  for (int frame = 0; frame < 10 && !FirebaseManager::Instance()->CheckFirebaseInit(); ++frame) run.Frame();
  ASSERT_TRUE(FirebaseManager::Instance()->CheckFirebaseInit());
  run.Frames(2);

  EXPECT_EQ(install.Named("set_user_property").at(0)["params"]["adjust_id"], "desktop-device");
  EXPECT_EQ(run.ads.UserId(), "desktop-device");
  EXPECT_EQ(install.Names("attribution"), std::vector<std::string>{"start"});
  EXPECT_EQ(install.Names("social"), (std::vector<std::string>{"init", "activate_app"}));
}

}  // namespace
