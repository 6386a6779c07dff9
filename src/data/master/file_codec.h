// The byte-level pieces of the database file that the reader and the writer
// share: blocks (plain, LZ4 block, LZ4 block array) and row arrays. Used only
// by the master database's own sources.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/master/character_data.h"
#include "data/master/group_data.h"

namespace Quorbel::Data::detail {

constexpr int8_t kLz4BlockExt = 99;       // one LZ4 block: int 32 plain length, then the block
constexpr int8_t kLz4BlockArrayExt = 98;  // several blocks: lengths in the extension, blocks as binaries
constexpr size_t kPlainBlockMax = 63;     // longer row arrays are compressed

/// The block that stores `plain`: itself when short, else the type-99 envelope.
std::vector<uint8_t> EncodeBlock(std::vector<uint8_t> plain);
/// The plain row array of a stored block, inflated into `scratch` when
/// compressed. Throws DatabaseError on damaged data.
std::span<const uint8_t> PlainBlock(std::span<const uint8_t> block, std::vector<uint8_t>& scratch);

std::vector<uint8_t> WriteRows(std::span<const CharacterData> rows);
std::vector<uint8_t> WriteRows(std::span<const GroupData> rows);
/// Throws DatabaseError naming the table, the row and the field at fault.
std::vector<CharacterData> ReadCharacterRows(std::span<const uint8_t> plain);
std::vector<GroupData> ReadGroupRows(std::span<const uint8_t> plain);

}  // namespace Quorbel::Data::detail
