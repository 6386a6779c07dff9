// What the profile's save needs of the data folder: whole-file reads, whole-file
// replacement and renames. Errors come back as values, never thrown. The
// platform's file system serves it in the game; tests pass a fake that can fail
// or stop at any step.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class SaveFiles {
 public:
  virtual ~SaveFiles() = default;

  struct ReadResult {
    std::optional<std::string> bytes;  // set on success
    bool missing = false;              // no such file (not an error)
    std::string error;                 // why a present file could not be read
  };
  virtual ReadResult Read(const std::string& name) = 0;
  /// Replaces `name` whole, so that it holds either the old bytes or the new
  /// ones after any failure or kill: write beside, sync, rename over, sync the
  /// folder. An empty result is success, otherwise the reason.
  virtual std::string ReplaceWhole(const std::string& name, std::string_view bytes) = 0;
  /// Moves a file to a new name (an existing file of that name is replaced).
  virtual std::string Rename(const std::string& from, const std::string& to) = 0;
  virtual bool Exists(const std::string& name) = 0;
};
