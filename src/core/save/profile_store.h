// The profile's place in the data folder. The record is stored under the app's
// package id in "profile.sav", in one of two forms: the encrypted form, which
// every write produces, or the plain form of older installs, read once and
// replaced by the first write. A load goes by the form that the file has.
//
// Nothing readable is ever lost: each write first keeps the previous good file
// as "profile.bak.sav", and a file that does not read is set aside under a
// name of its own ("profile.damaged-N.sav") before the backup is loaded. Only
// with neither does a new profile start.
#pragma once

#include <optional>
#include <string>

#include "core/profile/profile_data.h"
#include "core/save/save_cipher.h"
#include "core/save/save_files.h"

class ProfileStore {
 public:
  static constexpr const char* kFileName = "profile.sav";
  static constexpr const char* kBackupName = "profile.bak.sav";
  static constexpr const char* kDamagedPrefix = "profile.damaged-";
  static constexpr const char* kSuffix = ".sav";

  enum class Form { None, Plain, Encrypted };
  enum class Source { New, Main, Backup };

  struct Loaded {
    ProfileData profile;
    Source source = Source::New;
    Form form = Form::None;  // the form of the file the record came from
    std::string error;       // why the main file (and the backup) did not read; empty when fine
  };

  /// Neither is owned; both outlive the store.
  ProfileStore(SaveFiles& files, const SaveCipher& cipher, std::string appId);

  /// Reads the record, setting aside a file that does not read.
  Loaded Load();
  /// Writes the record in the encrypted form. An empty result is success,
  /// otherwise the reason; on failure the files hold what they held before.
  std::string Save(const ProfileData& profile);

 private:
  struct Decoded {
    std::optional<ProfileData> profile;
    Form form = Form::None;
    std::string error;
  };
  Decoded Decode(const std::string& bytes) const;
  std::string SetAsideMain();

  SaveFiles& files;
  const SaveCipher& cipher;
  std::string appId;
  std::optional<std::string> lastGood;     // bytes of the newest file known to read
  std::optional<std::string> backupHolds;  // what the backup file holds, when known
  bool mainNeedsSetAside = false;          // a damaged main file is still in place
};
