/*
 * Reads and replaces whole files and turns bytes into MD5 text. Reading tells an absent file from
 * an unreadable one, and writing goes through a ".new" sibling whose failures come back as text
 * built from errno.
 */
#include "data/online/cache_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

namespace Tervalo::GameFramework {

namespace fs = std::filesystem;

namespace {

// Reads errno, so it must run before close or unlink can overwrite the failing call's value.
std::string Reason(const fs::path& path) { return path.string() + ": " + std::strerror(errno); }

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  // One write may take only part: if 4 of 10 bytes go out, the next call offers 6 from offset 4.
  // An empty span skips the loop and succeeds.
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

CacheRead ReadCacheFile(const fs::path& path) {
  CacheRead out;
  std::error_code ec;
  // The result is false both for an absent file and for a failed check; only ec tells them apart.
  if (!fs::exists(path, ec)) {
    out.outcome = ec ? CacheRead::Outcome::Failed : CacheRead::Outcome::Missing;
    out.error = ec ? path.string() + ": " + ec.message() : "";
    return out;
  }
  std::ifstream in(path, std::ios::binary);
  if (in) out.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    out.outcome = CacheRead::Outcome::Failed;
    out.error = path.string() + ": cannot be read";
    out.bytes.clear();
    return out;
  }
  out.outcome = CacheRead::Outcome::Read;
  return out;
}

std::optional<std::string> WriteCacheFile(const fs::path& path, std::span<const uint8_t> bytes) {
  std::error_code ec;
  // The error is not tested here: if the folder is still absent, the open below fails and reports
  // it.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  // A sibling stays in the target's folder, as rename cannot cross file systems.
  const fs::path beside = path.string() + ".new";
  const int fd = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Reason(beside);
  // The data must reach the disk before the rename, or a crash could leave the final name on
  // incomplete contents.
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    std::string error = Reason(beside);
    ::close(fd);
    ::unlink(beside.c_str());
    return error;
  }
  ::close(fd);
  if (::rename(beside.c_str(), path.c_str()) != 0) {
    std::string error = Reason(path);
    ::unlink(beside.c_str());
    return error;
  }
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return std::nullopt;
}

std::string Md5Hex(std::span<const uint8_t> bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: 0x3f becomes "3" and then "f".
    out.push_back(kDigits[digest[i] >> 4]);
    out.push_back(kDigits[digest[i] & 0xf]);
  }
  return out;
}

}  // namespace Tervalo::GameFramework
