/*
 * Works on files under one root folder through POSIX calls and std::filesystem, and reports
 * failures with the path and the system's reason. Relative paths go through Resolve before any
 * file is touched. ReplaceWhole writes a partial copy beside the target and renames it into place,
 * and List leaves such copies out. Where Fault says so, a step of ReplaceWhole fails as if the
 * system had refused it.
 */
#include "platform/desktop/desktop_file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string Reason(int error) { return std::strerror(error); }

// The error comes in as a value so that a caller can save errno before its cleanup calls change
// it.
Status Failed(const fs::path& file, const std::string& what, int error) {
  return Status::Fail(file.string() + ": " + what + ": " + Reason(error));
}

// Writes all of `bytes`, going on after short writes and interruptions.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as failure too, so the loop cannot spin without progress. After a short write,
    // say 60 of 100 bytes, the next round writes the other 40.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

Status SyncFolder(const fs::path& folder) {
  // fsync needs a descriptor, and a folder can be opened only for reading.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Failed(folder, "cannot open the folder to sync it", errno);
  const bool ok = ::fsync(fd) == 0;
  // Saved before close, which may overwrite errno.
  const int error = errno;
  ::close(fd);
  return ok ? Status::Ok() : Failed(folder, "cannot sync the folder", error);
}

}  // namespace

Result<std::unique_ptr<DesktopFileSystem>> DesktopFileSystem::Open(const fs::path& root) {
  std::error_code ec;
  fs::create_directories(root, ec);
  if (ec || !fs::is_directory(root, ec))
    return Result<std::unique_ptr<DesktopFileSystem>>::Fail(
        root.string() + ": cannot use it as the data folder: " + (ec ? ec.message() : "not a folder"));
  // The root is made absolute so that a later change of working directory does not move the data
  // folder.
  return std::unique_ptr<DesktopFileSystem>(new DesktopFileSystem(fs::absolute(root, ec)));
}

Result<fs::path> DesktopFileSystem::Resolve(std::string_view relative) const {
  const fs::path path(relative);
  if (path.is_absolute()) return Result<fs::path>::Fail(std::string(relative) + ": not inside the data folder");
  // Parts are compared whole: "a/../b" is refused, while "a..b" is an ordinary name.
  for (const fs::path& part : path)
    if (part == "..") return Result<fs::path>::Fail(std::string(relative) + ": not inside the data folder");
  // Empty means the root itself, which lets List and MakeFolder work on it.
  return relative.empty() ? root : root / path;
}

Result<std::string> DesktopFileSystem::Read(std::string_view relative) const {
  auto file = Resolve(relative);
  if (!file) return Status::Fail(file.Error());
  const int fd = ::open(file->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Failed(*file, "cannot open", errno);
  std::string data;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      return Failed(*file, "cannot read", error);
    }
    // Zero marks the end of the file; short reads before it are simply appended.
    if (n == 0) break;
    data.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return data;
}

// The order protects the old data: write, sync, close, then rename. Until the rename the target is
// untouched, and syncing first keeps a crash from leaving the final name on bytes that never
// reached the disk.
Status DesktopFileSystem::ReplaceWhole(std::string_view relative, std::string_view bytes) {
  auto file = Resolve(relative);
  if (!file) return Status::Fail(file.Error());
  const fs::path partial = file->string() + std::string(kPartialSuffix);
  // Closes the descriptor if one is open and removes the partial copy. The caller's errno is read
  // as an argument, before these calls can change it.
  auto giveUp = [&](int fd, const std::string& what, int error) {
    if (fd >= 0) ::close(fd);
    ::unlink(partial.c_str());
    return Failed(*file, what, error);
  };

  // The comma expression sets errno and yields -1, so a simulated failure takes the same path as a
  // failed open.
  const int fd = Fault(ReplaceStep::Create) ? (errno = ENOSPC, -1)
                                            : ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return giveUp(-1, "cannot create the new copy", errno);
  // Written in two halves so that a Write fault strikes with the copy partly written: 101 bytes
  // split into 50 and 51.
  const size_t half = bytes.size() / 2;
  if (!WriteAll(fd, bytes.data(), half)) return giveUp(fd, "cannot write the new copy", errno);
  if (Fault(ReplaceStep::Write)) return giveUp(fd, "cannot write the new copy", ENOSPC);
  if (!WriteAll(fd, bytes.data() + half, bytes.size() - half)) return giveUp(fd, "cannot write the new copy", errno);
  if (Fault(ReplaceStep::Sync)) return giveUp(fd, "cannot sync the new copy", EIO);
  if (::fsync(fd) != 0) return giveUp(fd, "cannot sync the new copy", errno);
  // Passes -1 because the descriptor must not be closed a second time, even when close reports an
  // error.
  if (::close(fd) != 0) return giveUp(-1, "cannot close the new copy", errno);
  if (Fault(ReplaceStep::Rename)) return giveUp(-1, "cannot put the new copy in place", EIO);
  if (::rename(partial.c_str(), file->c_str()) != 0) return giveUp(-1, "cannot put the new copy in place", errno);
  // the new file is in place; syncing the folder makes the rename itself durable
  if (Fault(ReplaceStep::SyncFolder)) return Failed(file->parent_path(), "cannot sync the folder", EIO);
  // A failure here comes after the rename: the target already holds the new bytes, so an error
  // does not mean the old ones are still there.
  return SyncFolder(file->parent_path());
}

// Adds to the file in place, creating it if needed; a failure midway can leave the first part of
// the bytes at its end.
Status DesktopFileSystem::Append(std::string_view relative, std::string_view bytes) {
  auto file = Resolve(relative);
  if (!file) return Status::Fail(file.Error());
  const int fd = ::open(file->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return Failed(*file, "cannot open to append", errno);
  const bool ok = WriteAll(fd, bytes.data(), bytes.size());
  const int error = errno;
  ::close(fd);
  return ok ? Status::Ok() : Failed(*file, "cannot append", error);
}

Status DesktopFileSystem::Delete(std::string_view relative) {
  auto file = Resolve(relative);
  if (!file) return Status::Fail(file.Error());
  // A file that is already gone counts as deleted.
  if (::unlink(file->c_str()) != 0 && errno != ENOENT) return Failed(*file, "cannot delete", errno);
  return Status::Ok();
}

bool DesktopFileSystem::Exists(std::string_view relative) const {
  auto file = Resolve(relative);
  // A path that Resolve refuses also counts as not existing.
  return file && ::access(file->c_str(), F_OK) == 0;
}

Status DesktopFileSystem::Rename(std::string_view from, std::string_view to) {
  auto source = Resolve(from);
  if (!source) return Status::Fail(source.Error());
  auto target = Resolve(to);
  if (!target) return Status::Fail(target.Error());
  // An existing file at the target is replaced, as POSIX rename does.
  if (::rename(source->c_str(), target->c_str()) != 0)
    return Failed(*source, "cannot rename to " + std::string(to), errno);
  return SyncFolder(target->parent_path());
}

Result<std::vector<std::string>> DesktopFileSystem::List(std::string_view folder) const {
  auto dir = Resolve(folder);
  if (!dir) return Status::Fail(dir.Error());
  std::error_code ec;
  std::vector<std::string> names;
  // increment(ec) reports an error through ec instead of throwing; the loop then ends and the
  // check below turns it into a failure.
  for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!name.ends_with(kPartialSuffix)) names.push_back(std::move(name));
  }
  if (ec) return Status::Fail(dir->string() + ": cannot list: " + ec.message());
  // Folder iteration has no set order, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

Status DesktopFileSystem::MakeFolder(std::string_view relative) {
  auto dir = Resolve(relative);
  if (!dir) return Status::Fail(dir.Error());
  std::error_code ec;
  // A folder that already exists is no error, and missing parents are made too.
  fs::create_directories(*dir, ec);
  if (ec) return Status::Fail(dir->string() + ": cannot make the folder: " + ec.message());
  return Status::Ok();
}

}  // namespace platform
