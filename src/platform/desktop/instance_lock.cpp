#include "platform/desktop/instance_lock.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

Result<std::unique_ptr<InstanceLock>> InstanceLock::Acquire(const std::filesystem::path& folder) {
  using R = Result<std::unique_ptr<InstanceLock>>;
  const std::filesystem::path file = folder / kFileName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return R::Fail(file.string() + ": cannot open the lock: " + std::strerror(errno));
  // flock belongs to this open file: a second open, in this process or another, is refused
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return R::Fail("another copy of the game is using " + folder.string());
    return R::Fail(file.string() + ": cannot lock: " + std::strerror(error));
  }
  return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock() { ::close(fd); }  // closing lets go of the lock

}  // namespace platform
