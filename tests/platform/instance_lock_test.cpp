/*
 * Checks that one data folder has one holder at a time, and that a refusal comes back as an error
 * text.
 */
#include "platform/desktop/instance_lock.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

using namespace platform;

namespace {

TEST(InstanceLock, RefusesASecondHolderUntilTheFirstLetsGo) {
  TempFolder temp;
  auto first = InstanceLock::Acquire(temp.Path());
  ASSERT_TRUE(first) << first.Error();

  auto second = InstanceLock::Acquire(temp.Path());
  EXPECT_FALSE(second);
  EXPECT_EQ(second.Error(), "another copy of the game is using " + temp.Path().string());

  TempFolder other;  // another data folder is another game
  EXPECT_TRUE(InstanceLock::Acquire(other.Path()));

  // Resets the lock held inside the result, which frees the folder while the result itself lives
  // on.
  first->reset();
  EXPECT_TRUE(InstanceLock::Acquire(temp.Path()));
}

TEST(InstanceLock, FailsWithTheReasonWhenTheFolderIsMissing) {
  auto lock = InstanceLock::Acquire("/nonexistent/quorbel");
  EXPECT_FALSE(lock);
  EXPECT_NE(lock.Error().find("/nonexistent/quorbel/instance.lock"), std::string::npos) << lock.Error();
}

}  // namespace
