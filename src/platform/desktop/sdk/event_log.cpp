/*
 * Writes each event as one line of JSON to a file that is opened anew for each line and renamed
 * when the next line would not fit.
 */
#include "platform/desktop/sdk/event_log.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace platform {

EventLog::EventLog(std::filesystem::path file, std::uintmax_t rotateBytes)
    : file(std::move(file)), rotateBytes(rotateBytes) {}

std::filesystem::path EventLog::RotatedFile() const {
  std::filesystem::path rotated = file;
  rotated.replace_extension();
  rotated += ".1";
  rotated += file.extension();
  return rotated;
}

void EventLog::Append(std::string_view service, std::string_view name, std::span<const EventParam> params) {
  nlohmann::ordered_json line;
  line["service"] = service;
  line["name"] = name;
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  for (const EventParam& field : params) std::visit([&](const auto& value) { fields[field.key] = value; }, field.value);
  line["params"] = std::move(fields);
  const std::string text = line.dump() + "\n";

  // The text is ready by now; the lock covers the size check, the rename and the write, so threads
  // cannot mix lines or both rotate.
  std::lock_guard lock(mutex);
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // A missing or empty file is not moved, so a line longer than the limit is still written.
  if (!error && size > 0 && size + text.size() > rotateBytes) {
    std::filesystem::rename(file, RotatedFile(), error);
  }
  std::ofstream out(file, std::ios::binary | std::ios::app);
  out << text;
  out.flush();
  if (!out && !warned) {
    warned = true;
    engine::LogWarning("Events cannot be written to " + file.string());
  }
}

}  // namespace platform
