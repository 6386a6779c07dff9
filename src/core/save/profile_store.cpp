#include "core/save/profile_store.h"

#include <nlohmann/json.hpp>

#include "core/profile/profile_json.h"

namespace {
// Enough names for every damaged file a device will ever see, and a bound on the search.
constexpr int kMaxDamagedFiles = 1000;
}  // namespace

ProfileStore::ProfileStore(SaveFiles& files, const SaveCipher& cipher, std::string appId)
    : files(files), cipher(cipher), appId(std::move(appId)) {}

ProfileStore::Decoded ProfileStore::Decode(const std::string& bytes) const {
  Decoded out;
  std::string text;
  if (SaveCipher::LooksSealed(bytes)) {
    out.form = Form::Encrypted;
    auto plain = cipher.Open(bytes, &out.error);
    if (!plain) return out;
    text = std::move(*plain);
  } else {
    out.form = Form::Plain;
    text = bytes;
  }
  auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    out.error = out.form == Form::Plain ? "the save is neither encrypted nor a plain record" : "the save is damaged";
    return out;
  }
  auto it = json.find(appId);
  if (it == json.end()) {
    out.profile = ProfileData{};  // a file without our key holds no profile yet
    return out;
  }
  out.profile = ProfileFromJsonValue(*it, &out.error);
  return out;
}

std::string ProfileStore::SetAsideMain() {
  for (int n = 1; n <= kMaxDamagedFiles; ++n) {
    std::string name = kDamagedPrefix + std::to_string(n) + kSuffix;
    if (files.Exists(name)) continue;
    std::string error = files.Rename(kFileName, name);
    if (error.empty()) mainNeedsSetAside = false;
    return error;
  }
  return "no free name to keep the damaged save under";
}

ProfileStore::Loaded ProfileStore::Load() {
  Loaded out;
  auto main = files.Read(kFileName);
  if (main.bytes) {
    Decoded decoded = Decode(*main.bytes);
    if (decoded.profile) {
      out.profile = std::move(*decoded.profile);
      out.source = Source::Main;
      out.form = decoded.form;
      lastGood = std::move(main.bytes);
      return out;
    }
    out.error = decoded.error;
  } else if (!main.missing) {
    out.error = main.error;
  }
  if (!out.error.empty()) {
    // The file stays whole under another name; only then may a later write take its place.
    mainNeedsSetAside = true;
    if (std::string why = SetAsideMain(); !why.empty()) out.error += "; it could not be set aside: " + why;
  }

  auto backup = files.Read(kBackupName);
  if (backup.bytes) {
    Decoded decoded = Decode(*backup.bytes);
    if (decoded.profile) {
      out.profile = std::move(*decoded.profile);
      out.source = Source::Backup;
      out.form = decoded.form;
      backupHolds = backup.bytes;
      lastGood = std::move(backup.bytes);
      return out;
    }
    if (!out.error.empty()) out.error += "; the backup does not read either: " + decoded.error;
  }
  return out;
}

std::string ProfileStore::Save(const ProfileData& profile) {
  if (mainNeedsSetAside) {
    if (std::string why = SetAsideMain(); !why.empty()) return "the damaged save could not be set aside: " + why;
  }
  nlohmann::ordered_json file;
  file[appId] = ProfileToJsonValue(profile);
  auto sealed = cipher.Seal(file.dump());
  if (!sealed) return "the save could not be encrypted";

  // The file in place becomes the backup first, so that a write cut off at any
  // step leaves a whole old record in one of the two names.
  if (lastGood && lastGood != backupHolds) {
    if (std::string why = files.ReplaceWhole(kBackupName, *lastGood); !why.empty()) return why;
    backupHolds = lastGood;
  }
  if (std::string why = files.ReplaceWhole(kFileName, *sealed); !why.empty()) return why;
  lastGood = std::move(sealed);
  return {};
}
