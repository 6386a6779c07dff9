// Cache files of the online data in the persistent data folder. A file is
// replaced whole: written beside, synced, renamed over the old one, and the
// folder synced, so a crash leaves the old file or the new one, never a mix.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tervalo::GameFramework {

struct CacheRead {
  enum class Outcome { Read, Missing, Failed };
  Outcome outcome = Outcome::Missing;
  std::vector<uint8_t> bytes;
  std::string error;  // for Failed
};

/// The whole file, or why not.
CacheRead ReadCacheFile(const std::filesystem::path& path);
/// Replaces the file with `bytes`; the error text, or nullopt on success.
std::optional<std::string> WriteCacheFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);

/// MD5 of `bytes` as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::span<const uint8_t> bytes);

}  // namespace Tervalo::GameFramework
