// Collects the engine's log lines while a test runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace Quorbel::Data::testing {

class LogCapture {
 public:
  LogCapture() {
    previous = engine::SetLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { engine::SetLogSink(previous); }

  /// Whether some line begins with `prefix`.
  bool Has(std::string_view prefix) const {
    for (const std::string& line : lines)
      if (line.starts_with(prefix)) return true;
    return false;
  }

  std::vector<std::string> lines;

 private:
  engine::LogSink previous;
};

}  // namespace Quorbel::Data::testing
