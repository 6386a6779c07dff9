/*
 * Turns two version texts into lists of numbers and compares them from the left, the first
 * difference deciding. The remote text comes from the backend's configuration, with `NoVersion`
 * standing in when there is none, so the check is of use only after the backend has initialised. A
 * newer version raises a flag that stays up until `MarkAsChecked` clears it.
 */
#include "services/review/new_version_checker.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "services/backend/firebase_manager.h"

namespace Tervalo::GameFramework {

namespace {

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole piece must be a number: "27a" stops early at the a, and a value too big for an int
  // sets the error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

/// The pieces of `text` between `separator`s.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    // The last piece is pushed before this return, so even an empty text gives one piece and index
    // 0 is always valid.
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

}  // namespace

std::vector<int> NewVersionChecker::GetVersion(std::string_view version) {
  const auto pieces = Split(version, '.');
  if (pieces.size() < 2) return {};
  std::vector<int> numbers;
  if (auto major = ParseInt(pieces[0])) numbers.push_back(*major);
  const auto minorAndBuild = Split(pieces[1], '_');
  if (auto minor = ParseInt(minorAndBuild[0])) numbers.push_back(*minor);
  if (minorAndBuild.size() > 1)
    if (auto build = ParseInt(minorAndBuild[1])) numbers.push_back(*build);
  return numbers;
}

void NewVersionChecker::CheckNewVersion(std::string_view localVersion) {
  FirebaseManager* backend = FirebaseManager::Instance();
  const std::string remoteVersion =
      backend ? backend->GetStringValueRemoteConfig(LatestVersionKey, NoVersion) : std::string(NoVersion);
  const std::vector<int> local = GetVersion(localVersion);
  const std::vector<int> remote = GetVersion(remoteVersion);
  // 1.4 against 1.4_27 compares two numbers only, finds them equal and reports nothing new.
  const size_t count = std::min(local.size(), remote.size());
  for (size_t i = 0; i < count; ++i) {
    if (local[i] < remote[i]) {
      hasNewVersion = true;
      break;
    }
    // A higher local number settles it: for local 2.0 and remote 1.9 the loop stops at 2 > 1,
    // before 0 < 9 could set the flag.
    if (local[i] > remote[i]) break;
  }
  engine::LogInfo(
      fmt::format("NewVersionChecker: local {} remote {} new version: {}", localVersion, remoteVersion, hasNewVersion));
}

}  // namespace Tervalo::GameFramework
