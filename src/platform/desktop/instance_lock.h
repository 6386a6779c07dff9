// One copy of the game per data folder: the lock is held for the life of the
// object and lets go by itself when the process ends, however it ends.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/result.h"

namespace platform {

class InstanceLock {
 public:
  static constexpr const char* kFileName = "instance.lock";

  /// Takes the lock on `folder`; fails, naming the folder, while another copy holds it.
  static Result<std::unique_ptr<InstanceLock>> Acquire(const std::filesystem::path& folder);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  explicit InstanceLock(int fd) : fd(fd) {}
  int fd;
};

}  // namespace platform
