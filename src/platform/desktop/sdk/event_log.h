// What the outside services would have sent, kept on this machine instead: one
// JSON line per event, appended to a file in the data folder (`events.jsonl`):
//
//   {"service":"analytics","name":"level_start","params":{"level_no":1,"formation":"M0|1"}}
//
// with the parameters in the order they were given. When a line would take the
// file past its size limit, the file moves aside to `events.1.jsonl` (replacing
// an older one) and a new one begins. Safe to call from any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "platform/event_sink.h"

namespace platform {

class EventLog {
 public:
  static constexpr std::uintmax_t kRotateBytes = 4u << 20;  // 4 MiB

  explicit EventLog(std::filesystem::path file, std::uintmax_t rotateBytes = kRotateBytes);

  /// Appends one line; a write that fails is logged once and dropped.
  void Append(std::string_view service, std::string_view name, std::span<const EventParam> params = {});
  void Append(const PlatformEvent& event) { Append(event.service, event.name, event.params); }
  /// A sink for the platform's desktop forms (vibration, links, notifications)
  /// that writes here. The log must outlive whoever holds the sink.
  EventSink Sink() {
    return [this](const PlatformEvent& event) { Append(event); };
  }

  const std::filesystem::path& File() const { return file; }
  /// Where a full file goes: `events.1.jsonl` beside `events.jsonl`.
  std::filesystem::path RotatedFile() const;

 private:
  std::mutex mutex;
  std::filesystem::path file;
  std::uintmax_t rotateBytes;
  bool warned = false;
};

}  // namespace platform
