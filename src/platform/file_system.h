// The game's data folder: its save, preferences, caches and event log. Paths
// are relative to the folder, with '/' between parts; one that would leave the
// folder is refused. Every failure comes back as a value naming the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace platform {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  /// The data folder itself, for messages.
  virtual std::string Root() const = 0;

  virtual Result<std::string> Read(std::string_view path) const = 0;
  /// Replaces the file whole: after a failure or a crash at any point the
  /// file holds either its old bytes or the new ones, never a mixture.
  virtual Status ReplaceWhole(std::string_view path, std::string_view bytes) = 0;
  /// Appends to a file, making it if need be (for logs, where a torn last line is acceptable).
  virtual Status Append(std::string_view path, std::string_view bytes) = 0;
  /// Deleting what is not there succeeds.
  virtual Status Delete(std::string_view path) = 0;
  virtual bool Exists(std::string_view path) const = 0;
  /// Moves a file, replacing what is at `to`.
  virtual Status Rename(std::string_view from, std::string_view to) = 0;
  /// The names in a folder ("" is the data folder), sorted.
  virtual Result<std::vector<std::string>> List(std::string_view folder = "") const = 0;
  /// Makes a folder and its parents; succeeds when it exists.
  virtual Status MakeFolder(std::string_view path) = 0;
};

}  // namespace platform
