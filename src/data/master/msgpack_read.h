// Unpacking with bounds: no declared length may exceed what the input could
// hold, and nesting stops at a fixed depth, so nothing is allocated for sizes
// that the bytes do not back. Included by the master database's sources only.
#pragma once

#include <cstdint>
#include <span>

#include <msgpack.hpp>

#include "data/master/memory_database.h"

namespace Quorbel::Data::detail {

constexpr size_t kMaxNesting = 32;

/// Unpacks one object at `offset`, advancing it. Throws DatabaseError, with `what` in the message.
inline msgpack::object_handle UnpackBounded(std::span<const uint8_t> bytes, size_t& offset, const char* what) {
  const size_t n = bytes.size();
  // Every element takes at least one byte and every map entry two.
  const msgpack::unpack_limit limit(n, n / 2, n, n, n, kMaxNesting);
  try {
    return msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), n, offset, nullptr, nullptr, limit);
  } catch (const std::exception& e) {
    throw DatabaseError(std::string(what) + " is not valid MessagePack (" + e.what() + ")");
  }
}

}  // namespace Quorbel::Data::detail
