// Whether the game can run on a database. The file reader checks form only; a
// file can read and still break the game: rows out of order are found wrongly,
// a chain whose Count leaves its list indexes past it, a hero with no HP divides
// the gold it pays by zero, and the shop and the chest roll need "G0" and "G1".
// Every database the game takes passes this check first.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "data/master/memory_database.h"

namespace Quorbel::Data {

/// The groups the game walks: the melee chain and the ranged chain.
inline constexpr const char* kMeleeGroup = "G0";
inline constexpr const char* kRangedGroup = "G1";

/// The first fault that stops the game from running on `db`, naming its table
/// and row; nullopt for a database the game can run on.
std::optional<std::string> FindPlayabilityFault(const MemoryDatabase& db);

/// Reads a database file and checks it. Null, with the reason in `error`, for
/// a file that does not read or that the game could not run on.
std::shared_ptr<MemoryDatabase> BuildPlayableDatabase(std::span<const uint8_t> bytes, std::string& error);

}  // namespace Quorbel::Data
