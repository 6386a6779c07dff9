/*
 * Holds one process-wide sink, which Log checks on each call and SetLogSink swaps.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {
// Built on first use, so logging during static initialization finds it ready.
LogSink& Sink() {
  static LogSink sink;
  return sink;
}
}  // namespace

void Log(LogLevel level, std::string_view line) {
  if (auto& sink = Sink()) {
    sink(level, line);
    return;
  }
  // Indexed by LogLevel, so the order must match.
  static constexpr const char* kTags[] = {"info", "warning", "error"};
  std::fprintf(stderr, "[%s] %.*s\n", kTags[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace engine
