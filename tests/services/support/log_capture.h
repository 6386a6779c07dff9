// Collects what the engine logs during a test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace services_test {

// Takes over the engine's log sink for as long as it lives, keeps a copy of each message with its
// level, and puts the earlier sink back at the end. Captures may nest if they end in reverse
// order, as locals do.
class LogCapture {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  LogCapture() {
    previous = engine::SetLogSink(
        [this](engine::LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
  }
  ~LogCapture() { engine::SetLogSink(std::move(previous)); }
  // The installed sink points at this very object, so it must not be copied.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// How many lines contain `part`.
  int Count(std::string_view part) const {
    int n = 0;
    for (auto& line : lines)
      if (line.text.find(part) != std::string::npos) ++n;
    return n;
  }
  const std::vector<Line>& Lines() const { return lines; }
  void Clear() { lines.clear(); }

 private:
  std::vector<Line> lines;
  engine::LogSink previous;
};

}  // namespace services_test
