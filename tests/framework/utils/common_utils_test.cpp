/*
 * Checks the shared helpers for number and time texts, parsing, Base64, interpolation, file
 * reading and shuffling, mostly as tables of inputs and exact results. The tables sit on the edges
 * where a format changes, so a moved threshold or a different rounding shows up at once. The file
 * test also needs a world, since its callbacks arrive through routines that advance with the
 * frames.
 */
#include "framework/common_utils.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "framework/extension_helper.h"
#include "framework/support/frames.h"
#include "framework/support/log_capture.h"

using Tervalo::GameFramework::CommonUtils;
using Tervalo::GameFramework::ExtensionHelper;

namespace {

// The suffix starts at 10'000 for K, 10'000'000 for M and 1'000'000'000 for T, and the rest is cut
// off, not rounded: 10'500 / 1'000 gives "10K" and 1'999'999'999 gives "1T". Smaller and negative
// amounts are printed in full.
TEST(CommonUtils, ConvertMoney) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"},
      {-5, "-5"},
      {9'999, "9999"},
      {10'000, "10K"},
      {10'500, "10K"},
      {9'999'999, "9999K"},
      {10'000'000, "10M"},
      {12'345'678, "12M"},
      {999'999'999, "999M"},
      {1'000'000'000, "1T"},
      {1'999'999'999, "1T"},
      {2'147'483'647, "2T"},
  };
  for (auto [money, text] : cases) EXPECT_EQ(CommonUtils::ConvertMoney(money), text) << money;
}

// Negative times read as zero, and hours appear only from 3'600 on. From one day on, the text has
// the days and just the largest unit left over: 90'061 is 1 day, 1 hour, 1 minute and 1 second,
// and gives "1d 1h".
TEST(CommonUtils, GetTimerString) {
  const std::pair<int, const char*> cases[] = {
      {-10, "00:00"},     {0, "00:00"},        {59, "00:59"},        {61, "01:01"},
      {3'599, "59:59"},   {3'600, "01:00:00"}, {86'399, "23:59:59"}, {86'400, "1d 0s"},
      {86'459, "1d 59s"}, {86'460, "1d 1m"},   {90'061, "1d 1h"},    {3 * 86'400 + 7'200, "3d 2h"},
  };
  for (auto [seconds, text] : cases) EXPECT_EQ(CommonUtils::GetTimerString(seconds), text) << seconds;
}

TEST(CommonUtils, TextHelpers) {
  // Occurrences count from one and the result is an index from zero; too few occurrences give -1.
  EXPECT_EQ(CommonUtils::GetNthIndex("a_b_c", '_', 2), 3);
  EXPECT_EQ(CommonUtils::GetNthIndex("a_b_c", '_', 3), -1);

  EXPECT_EQ(CommonUtils::EncodeBase64("quorbel!"), "cXVvcmJlbCE=");
  // Lengths 0 to 3 go through each padding case of Base64: none, two signs and one.
  for (const char* text : {"", "a", "ab", "abc", "a longer pass phrase"})
    EXPECT_EQ(CommonUtils::DecodeBase64(CommonUtils::EncodeBase64(text)), text);
  // The first text has a length that is not a multiple of four, the second a character outside the
  // alphabet.
  EXPECT_THROW(CommonUtils::DecodeBase64("abc"), std::invalid_argument);
  EXPECT_THROW(CommonUtils::DecodeBase64("a*c="), std::invalid_argument);

  // Blanks around a number are accepted, but trailing characters reject the whole text: "2.5x"
  // gives the fallback 7, not 2.5.
  EXPECT_EQ(CommonUtils::TryGetDouble(" 2.5 ", 7), 2.5);
  EXPECT_EQ(CommonUtils::TryGetDouble("", 7), 7);
  EXPECT_EQ(CommonUtils::TryGetDouble("2.5x", 7), 7);
  for (const auto& [value, text] : std::vector<std::pair<double, std::string>>{{3, "3"},
                                                                               {100000, "100000"},
                                                                               {-2.5, "-2.5"},
                                                                               {0.0001, "0.0001"},
                                                                               {0.00001, "1E-05"},
                                                                               {123456789012345, "123456789012345"},
                                                                               {1.5e20, "1.5E+20"},
                                                                               {-1e300, "-1E+300"}})
    EXPECT_EQ(CommonUtils::ConverDoubleToString(value), text);
  // This sum is not the double nearest to 0.3, so a text shortened to "0.3" would read back as
  // another value.
  EXPECT_EQ(CommonUtils::TryGetDouble(CommonUtils::ConverDoubleToString(0.1 + 0.2), 0), 0.1 + 0.2);

  // Halfway through 0 to 1 lands halfway through -80 to 0: -80 + 0.5 * 80 = -40.
  EXPECT_FLOAT_EQ(CommonUtils::Map(0.5f, 0, 1, -80, 0), -40);
  EXPECT_EQ(CommonUtils::GetBezierPoints({0, 0, 0}, {1, 5, 0}, {2, 5, 0}, {3, 0, 0}, 1), glm::vec3(3, 0, 0));
}

TEST(ExtensionHelper, ConvertStringToVec3) {
  framework_test::LogCapture log;
  // A part that is no number becomes 0 without a log line. A wrong number of parts gives the zero
  // vector, and logs unless the text is empty.
  EXPECT_EQ(ExtensionHelper::ConvertStringToVec3("1_a_3"), glm::vec3(1, 0, 3));
  EXPECT_EQ(ExtensionHelper::ConvertStringToVec3("1.5_-2_0"), glm::vec3(1.5f, -2, 0));
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_EQ(ExtensionHelper::ConvertStringToVec3(""), glm::vec3(0));
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_EQ(ExtensionHelper::ConvertStringToVec3("1_2"), glm::vec3(0));
  EXPECT_EQ(log.Count("string: 1_2 cannot be split into Vector3.the format should be x_y_z"), 1);
}

struct Reader : engine::Component {};

TEST(CommonUtils, PackagedFileReadCallsBackInALaterFrame) {
  framework_test::LogCapture log;
  const auto root = std::filesystem::temp_directory_path() / "framework_common_utils_test";
  std::filesystem::create_directories(root);
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // read.
  std::ofstream(root / "version.txt") << "v1.2_3";

  engine::World world;
  engine::ImageStore images;
  engine::Assets assets(root, images);
  auto& reader = world.CreateObject("reader").Add<Reader>();

  std::vector<std::pair<bool, std::string>> answers;
  for (const char* file : {"version.txt", "missing.dat"})
    reader.StartRoutine(CommonUtils::LoadTextFileFromStreamingAsset(
        assets, file, [&](bool ok, std::string text) { answers.emplace_back(ok, std::move(text)); }));
  // Both routines have already run far enough to log, but neither may answer within the call that
  // starts it.
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(log.Count("[LoadFile]Read data from file: "), 2);
  framework_test::StepFrames(world, 2);

  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], std::make_pair(true, std::string("v1.2_3")));
  EXPECT_FALSE(answers[1].first);
  // Searching backwards from position 0 can match only there, so this tests for a prefix.
  EXPECT_EQ(answers[1].second.rfind("[ConnectionError]", 0), 0u);
  EXPECT_EQ(CommonUtils::LoadTextFileFromStreamingAsset(assets, "missing.dat"), "");
  std::filesystem::remove_all(root);
}

TEST(CommonUtils, ShuffleAndCoinFollowTheSeed) {
  engine::Random a(7), b(7);
  std::vector<int> x{1, 2, 3, 4, 5, 6}, y = x;
  CommonUtils::Shuffle(std::span(x), a);
  ExtensionHelper::Shuffle(b, std::span(y));
  EXPECT_EQ(x, y);
  EXPECT_TRUE(std::is_permutation(x.begin(), x.end(), std::vector<int>{1, 2, 3, 4, 5, 6}.begin()));
  // The coins agree only if both Shuffle versions took the same number of draws from their
  // generators.
  EXPECT_EQ(CommonUtils::FlipTheCoin(a), CommonUtils::FlipTheCoin(b));
}

}  // namespace
