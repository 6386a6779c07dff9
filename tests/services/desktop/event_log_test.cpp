// The events file: one line per event with its parameters in order, moved
// aside whole when it reaches its size.
#include "platform/desktop/sdk/event_log.h"

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/temp_folder.h"

namespace {

// Reads the file back as text, one entry per line without its newline. A file that cannot be
// opened gives an empty vector and no error, so it shows up below as a wrong count.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(EventLog, WritesOneLinePerEventWithItsParametersInOrder) {
  TempFolder folder;
  platform::EventLog log(folder.Path() / "events.jsonl");
  // The names are out of alphabetical order, so a writer that sorted its keys would put alpha
  // first and fail the exact comparison.
  const platform::EventParam params[] = {{"zeta", int64_t{1}}, {"alpha", 2.5}, {"mid", std::string("x")}};
  log.Append("analytics", "level_start", params);
  log.Sink()({.service = "vibration", .name = "one_shot", .params = {{"ms", int64_t{40}}}});
  EXPECT_EQ(Lines(log.File()),
            (std::vector<std::string>{
                R"({"service":"analytics","name":"level_start","params":{"zeta":1,"alpha":2.5,"mid":"x"}})",
                R"({"service":"vibration","name":"one_shot","params":{"ms":40}})"}));
}

TEST(EventLog, MovesAFullFileAsideAndStartsAgain) {
  TempFolder folder;
  constexpr std::uintmax_t kLimit = 200;
  platform::EventLog log(folder.Path() / "events.jsonl", kLimit);
  for (int i = 0; i < 10; ++i) log.Append("social", "activate_app");  // 50 bytes a line
  EXPECT_LE(std::filesystem::file_size(log.File()), kLimit);
  // This form of file_size throws when the file is absent, so the line also proves that a move
  // took place.
  EXPECT_LE(std::filesystem::file_size(log.RotatedFile()), kLimit);
  EXPECT_EQ(log.RotatedFile().filename(), "events.1.jsonl");
  // The two files hold at most 400 bytes between them, so the count below is a floor and not the
  // ten lines appended.
  const size_t total = Lines(log.File()).size() + Lines(log.RotatedFile()).size();
  EXPECT_GE(total, 4u);  // whole lines only, the newest kept
  for (const auto& line : Lines(log.File())) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

}  // namespace
