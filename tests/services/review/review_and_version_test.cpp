// The store review's two steps and the new-version check.
#include <fstream>

#include <gtest/gtest.h>

#include "services/backend/firebase_manager.h"
#include "services/review/in_app_review.h"
#include "services/review/new_version_checker.h"
#include "services/support/services_run.h"

namespace {

using platform::sdk::ReviewErrorCode;
using platform::sdk::ReviewOperation;
using services_test::Install;
using services_test::ServicesRun;
using Tervalo::GameFramework::FirebaseManager;
using Tervalo::GameFramework::InAppReview;
using Tervalo::GameFramework::NewVersionChecker;

/// A store whose operations finish when the test says so.
class SlowStore final : public platform::sdk::ReviewStore {
 public:
  // The caller gets a const view of the operation while the test keeps a writable pointer to the
  // same object, so finishing requests[0] changes what the caller is holding.
  std::shared_ptr<const ReviewOperation> RequestReviewFlow() override {
    requests.push_back(std::make_shared<ReviewOperation>());
    return requests.back();
  }
  std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const platform::sdk::ReviewInfo&) override {
    launches.push_back(std::make_shared<ReviewOperation>());
    return launches.back();
  }
  // Fills in the result in place and notifies nobody, which is why the tests run a frame
  // afterwards. The information is set only on success; an error leaves op.info as it was.
  static void Finish(ReviewOperation& op, ReviewErrorCode error = ReviewErrorCode::NoError) {
    op.done = true;
    op.error = error;
    if (error == ReviewErrorCode::NoError) op.info = platform::sdk::ReviewInfo{1};
  }

  // One entry per call, in call order, so the sizes tell how often the store was asked.
  std::vector<std::shared_ptr<ReviewOperation>> requests;
  std::vector<std::shared_ptr<ReviewOperation>> launches;
};

class Review : public testing::Test {
 protected:
  Review() : run(install) {
    run.world->Provide<platform::sdk::ReviewStore>(&store);
    run.Services([&](engine::GameObject& root) { review = &root.Add<InAppReview>(); });
    run.Frame();
  }

  // Declared before the run, which keeps a reference to it and takes its folder, preferences and
  // clock while being built.
  Install install;
  ServicesRun run;
  SlowStore store;
  // Not owned here: the component belongs to the world inside the run, and the pointer is set
  // while the services root is built.
  InAppReview* review = nullptr;
};

TEST_F(Review, IsAskedForFromTheReviewLevelAndShownAfterAWin) {
  // Level 4 is still too early and must not reach the store; level 5 is enough.
  review->TriggerRequestReviewFlow(4);
  EXPECT_TRUE(store.requests.empty());
  review->TriggerRequestReviewFlow(5);
  ASSERT_EQ(store.requests.size(), 1u);
  SlowStore::Finish(*store.requests[0]);
  run.Frame();
  review->CheckShowReview(5);
  ASSERT_EQ(store.launches.size(), 1u);
  SlowStore::Finish(*store.launches[0]);
  run.Frame();
  EXPECT_TRUE(review->IsReviewShow());
  // Exactly one save over the whole flow, counted from the fresh install.
  EXPECT_EQ(install.prefs.saves, 1);

  review->TriggerRequestReviewFlow(6);  // for good
  review->CheckShowReview(6);
  EXPECT_EQ(store.requests.size(), 1u);
  EXPECT_EQ(store.launches.size(), 1u);
}

TEST_F(Review, AWinWhileTheRequestRunsShowsNothingAndTheNextWinDoes) {
  review->TriggerRequestReviewFlow(5);
  review->CheckShowReview(5);
  EXPECT_TRUE(store.launches.empty());
  SlowStore::Finish(*store.requests[0]);
  run.Frame();
  // One launch in total: the win at level 5, which came during the request, must not add a second
  // one to this.
  review->CheckShowReview(6);
  EXPECT_EQ(store.launches.size(), 1u);
}

TEST_F(Review, AFailedLaunchTriesAgainWithNewInformation) {
  review->TriggerRequestReviewFlow(5);
  SlowStore::Finish(*store.requests[0]);
  run.Frame();
  review->CheckShowReview(5);
  // The failed launch costs the review information as well, so HasReviewInfo turns false and the
  // request at level 6 goes to the store a second time.
  SlowStore::Finish(*store.launches[0], ReviewErrorCode::ErrorLaunchingFlow);
  run.Frame();
  EXPECT_FALSE(review->IsReviewShow());
  EXPECT_FALSE(review->HasReviewInfo());
  review->TriggerRequestReviewFlow(6);
  EXPECT_EQ(store.requests.size(), 2u);
}

TEST(VersionText, GivesUpToThreeNumbers) {
  struct Case {
    const char* text;
    std::vector<int> numbers;
  };
  // The third number comes after an underscore, so "1.4.9" stops at two. A part that is no number
  // is left out, as "x.4_2" gives 4 and 2, and text with neither separator, such as "2", gives
  // nothing.
  for (const Case& c : {Case{"1.4_27", {1, 4, 27}}, Case{"1.4", {1, 4}}, Case{"1.4.9", {1, 4}}, Case{"x.4_2", {4, 2}},
                        Case{"2", {}}, Case{"", {}}})
    EXPECT_EQ(NewVersionChecker::GetVersion(c.text), c.numbers) << c.text;
}

TEST(NewVersion, IsFoundWhenTheAnnouncedOneIsNewer) {
  struct Case {
    const char* remote;  // nullptr: the key is missing
    bool newer;
  };
  // Each case is held against 1.4_27. The earlier number decides: 1.5_0 is newer although 0 is
  // below 27, and 1.3_99 is older in spite of its 99. An equal version is not newer, and neither
  // is "2", from which GetVersion takes no numbers.
  for (const Case& c : {Case{"1.5_0", true}, Case{"1.4_27", false}, Case{"1.3_99", false}, Case{"2", false},
                        Case{"1.4_28", true}, Case{nullptr, false}}) {
    Install install;
    const auto file = install.folder.Path() / "remote.json";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the run is given its path.
    std::ofstream(file) << (c.remote ? std::string(R"({"latest_version": ")") + c.remote + "\"}" : "{}");
    ServicesRun run(install, file.string());
    NewVersionChecker* checker = nullptr;
    run.Services([&](engine::GameObject& root) {
      root.Add<FirebaseManager>().enableFirebaseRemoteConfig = true;
      checker = &root.Add<NewVersionChecker>();
    });
    // The announced version comes through the backend's remote configuration, so the check waits
    // until after Init and a few frames.
    FirebaseManager::Instance()->Init();
    run.Frames(5);
    checker->CheckNewVersion("1.4_27");
    EXPECT_EQ(checker->HasNewVersion(), c.newer) << (c.remote ? c.remote : "missing");
  }
}

}  // namespace
