// The fuzz targets: each hands one reader of outside data whatever bytes it is
// given, as the game would hand it a file, a table or a remote value. Input the
// reader refuses is fine as long as it is refused the way that reader reports
// errors. A crash, a sanitizer report, a hang or an exception out of a target is
// a fault of the reader, and so is a broken promise that a target checks on top
// (a record that reads must write back to the same record): that one is thrown
// as `Broken`.
//
// The same entry functions serve libFuzzer (one program per target, built by the
// fuzz preset) and the ordinary test run, which replays each corpus and a few
// thousand inputs made from it.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

namespace Quorbel::Fuzz {

using Entry = void (*)(std::span<const uint8_t> data);

struct Target {
  const char* name;  // also the folder of its corpus, fuzz/corpus/<name>, and its dictionary, fuzz/<name>.dict
  Entry entry;
};

/// A reader kept no error but broke one of its promises; the message says which.
class Broken : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// The master database file (db.dat), read and checked for play.
void Database(std::span<const uint8_t> data);
/// One CSV text, read by every table kind the game has, and the cells that
/// hold texts of their own (formations, retry bonuses, chest rolls) read on.
void Tables(std::span<const uint8_t> data);
/// The profile's save file as it lies in the data folder, and the same bytes
/// as the record sealed inside an encrypted file.
void Save(std::span<const uint8_t> data);
/// A formation string ("M0|8_R1|2").
void Formation(std::span<const uint8_t> data);
/// A boss's skill trigger text ("TIMER|2_HP|0.5").
void SkillTrigger(std::span<const uint8_t> data);
/// A remote configuration: the whole JSON object, and each value (and the
/// whole text) through every reader of a remote value.
void RemoteConfig(std::span<const uint8_t> data);

/// Every target, by name.
std::span<const Target> AllTargets();

/// Stops the engine's log from writing: the readers log every refusal.
void SilenceLog();

}  // namespace Quorbel::Fuzz
