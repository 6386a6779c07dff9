// The data folder on a desktop disk. Replacing a file writes a sibling, syncs
// it, renames it over the old one and syncs the folder, so that neither a
// failure nor a power cut leaves a torn file.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/file_system.h"

namespace platform {

/// The steps of replacing a file whole, where a test may make one fail.
enum class ReplaceStep { Create, Write, Sync, Rename, SyncFolder };

class DesktopFileSystem final : public FileSystem {
 public:
  /// The suffix of the sibling a replacement is written to; `List` leaves such files out.
  static constexpr std::string_view kPartialSuffix = ".partial";

  /// Uses `root`, making it if need be.
  static Result<std::unique_ptr<DesktopFileSystem>> Open(const std::filesystem::path& root);

  std::string Root() const override { return root.string(); }
  Result<std::string> Read(std::string_view relative) const override;
  Status ReplaceWhole(std::string_view relative, std::string_view bytes) override;
  Status Append(std::string_view relative, std::string_view bytes) override;
  Status Delete(std::string_view relative) override;
  bool Exists(std::string_view relative) const override;
  Status Rename(std::string_view from, std::string_view to) override;
  Result<std::vector<std::string>> List(std::string_view folder = "") const override;
  Status MakeFolder(std::string_view relative) override;

  /// For tests: called at each step of `ReplaceWhole` (the write step halfway
  /// through the bytes); returning true makes that step fail as a full disk would.
  using FaultHook = std::function<bool(ReplaceStep)>;
  void SetFaultHook(FaultHook hook) { faultHook = std::move(hook); }

 private:
  explicit DesktopFileSystem(std::filesystem::path root) : root(std::move(root)) {}
  /// The full path of `relative`, or a failure when it would leave the folder.
  Result<std::filesystem::path> Resolve(std::string_view relative) const;
  bool Fault(ReplaceStep step) const { return faultHook && faultHook(step); }

  std::filesystem::path root;
  FaultHook faultHook;
};

}  // namespace platform
