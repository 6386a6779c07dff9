// Hand-made database bytes for the reader's tests: files that our writer would
// never produce (other orders, other encodings, damaged or hostile input).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include <lz4.h>
#include <msgpack.hpp>

namespace Quorbel::Data::testing {

/// Appends MessagePack to a byte vector.
class Bytes {
 public:
  Bytes() : packer(*this) {}
  // The packer writes into the object it was built with, so a copy sharing it would fill the wrong
  // vector. Deleting the copy also removes the implicit move.
  Bytes(const Bytes&) = delete;

  // The packer calls this as its output stream, so the name and the signature must stay as msgpack
  // expects them.
  void write(const char* data, size_t size) { out.insert(out.end(), data, data + size); }

  // Writes the header alone: n pairs must follow, and nothing checks that they do, so a test can
  // also build a map that ends early.
  Bytes& Map(uint32_t n) { return packer.pack_map(n), *this; }
  Bytes& Array(uint32_t n) { return packer.pack_array(n), *this; }
  Bytes& Str(std::string_view s) {
    packer.pack_str(static_cast<uint32_t>(s.size()));
    packer.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
    return *this;
  }
  // Takes the shortest encoding that holds the value, so 5 becomes a single byte.
  Bytes& Int(int64_t v) { return packer.pack_int64(v), *this; }
  // Keeps the full width whatever the value: a marker and four bytes, so 5 takes five bytes.
  Bytes& Int32(int32_t v) { return packer.pack_fix_int32(v), *this; }
  Bytes& Nil() { return packer.pack_nil(), *this; }
  Bytes& Double(double v) { return packer.pack_double(v), *this; }
  Bytes& Ext(int8_t type, const std::vector<uint8_t>& payload) {
    packer.pack_ext(payload.size(), type);
    packer.pack_ext_body(reinterpret_cast<const char*>(payload.data()), static_cast<uint32_t>(payload.size()));
    return *this;
  }
  Bytes& Bin(const std::vector<uint8_t>& data) {
    packer.pack_bin(static_cast<uint32_t>(data.size()));
    packer.pack_bin_body(reinterpret_cast<const char*>(data.data()), static_cast<uint32_t>(data.size()));
    return *this;
  }
  Bytes& Raw(std::initializer_list<uint8_t> bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
    return *this;
  }
  Bytes& Raw(const std::vector<uint8_t>& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
    return *this;
  }
  /// The header of a file whose tables are given as (name, block) pairs, then the blocks.
  static std::vector<uint8_t> File(std::initializer_list<std::pair<std::string_view, std::vector<uint8_t>>> tables) {
    Bytes header;
    header.Map(static_cast<uint32_t>(tables.size()));
    std::vector<uint8_t> body;
    for (const auto& [name, block] : tables) {
      // Offsets count from the end of the header, so the header's own length need not be known.
      // The body's size before the append is where the block will start: blocks of 3 and 4 bytes
      // are listed as (0, 3) and (3, 4).
      header.Str(name).Array(2).Int32(static_cast<int32_t>(body.size())).Int32(static_cast<int32_t>(block.size()));
      body.insert(body.end(), block.begin(), block.end());
    }
    header.Raw(body);
    return header.out;
  }

  std::vector<uint8_t> out;

 private:
  msgpack::packer<Bytes> packer;
};

// Gives a bare LZ4 block. The block does not record its plain size, so whoever wraps it must store
// that size for the reader.
inline std::vector<uint8_t> Lz4(const std::vector<uint8_t>& plain) {
  // The bound is the worst case for this input size, so the compressor has enough room; the buffer
  // is cut to the bytes used afterwards.
  std::vector<uint8_t> out(static_cast<size_t>(LZ4_compressBound(static_cast<int>(plain.size()))));
  const int n = LZ4_compress_default(reinterpret_cast<const char*>(plain.data()), reinterpret_cast<char*>(out.data()),
                                     static_cast<int>(plain.size()), static_cast<int>(out.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

}  // namespace Quorbel::Data::testing
