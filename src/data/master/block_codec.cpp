/*
 * Packs a table's row array into a block and gets the row array back from one. EncodeBlock leaves
 * small arrays as they are and wraps larger ones as a single LZ4 extension, while PlainBlock also
 * reads a second form, an array of separately compressed parts. PlainBlock tells the forms apart
 * by their first bytes and sends compressed ones through InflateSingle or InflateArray into the
 * caller's scratch buffer. Declared lengths are checked before memory is set aside for them, and
 * bad data ends in a DatabaseError.
 */
#include <string>

#include <lz4.h>

#include "data/master/file_codec.h"
#include "data/master/msgpack_read.h"

namespace Quorbel::Data::detail {

namespace {

// LZ4 turns one input byte into at most 255 output bytes; a declared length
// beyond that cannot be honest.
constexpr size_t kMaxInflation = 255;
// A fixed allowance on top of the ratio: 10 compressed bytes may declare up to 10 * 255 + 16 =
// 2566 bytes.
constexpr size_t kInflationSlack = 16;

// Writes the low `bytes` bytes of the value, highest first: 0x0131 with 2 bytes gives 01 31.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Covers the fixed-size extension markers (d4 to d8) and those followed by a length (c7 to c9).
bool IsExtHeader(uint8_t b) { return (b >= 0xd4 && b <= 0xd8) || (b >= 0xc7 && b <= 0xc9); }

// Size of the marker plus its element count, or 0 when the byte does not start an array. The short
// form keeps its count in the marker itself, hence 1.
size_t ArrayHeaderSize(uint8_t b) {
  if ((b & 0xf0) == 0x90) return 1;
  if (b == 0xdc) return 3;
  if (b == 0xdd) return 5;
  return 0;
}

// MessagePack values arrive typed by sign, so each sign has its own range check. Negative values
// pass here; CheckedPlainLength turns them down.
int64_t ReadInteger(const msgpack::object& o, const char* what) {
  if (o.type == msgpack::type::POSITIVE_INTEGER && o.via.u64 <= static_cast<uint64_t>(INT32_MAX))
    return static_cast<int64_t>(o.via.u64);
  if (o.type == msgpack::type::NEGATIVE_INTEGER && o.via.i64 >= INT32_MIN) return o.via.i64;
  throw DatabaseError(std::string(what) + " is not a 32-bit integer");
}

size_t CheckedPlainLength(int64_t declared, size_t compressedBytes) {
  // The sign is tested first, because a negative length cast to size_t would become a huge one.
  if (declared < 0 || static_cast<size_t>(declared) > MemoryDatabase::kMaxBlockBytes ||
      static_cast<size_t>(declared) > compressedBytes * kMaxInflation + kInflationSlack)
    throw DatabaseError("an LZ4 block declares an impossible length of " + std::to_string(declared) + " bytes");
  return static_cast<size_t>(declared);
}

void Inflate(const char* src, size_t srcBytes, size_t plainBytes, std::vector<uint8_t>& out) {
  const size_t at = out.size();
  // Output is appended, so several parts can be joined in one buffer. The write pointer is taken
  // after the resize, which may move the data.
  out.resize(at + plainBytes);
  const int got = LZ4_decompress_safe(src, reinterpret_cast<char*>(out.data() + at), static_cast<int>(srcBytes),
                                      static_cast<int>(plainBytes));
  // A shorter result counts as damage too, since it would leave zero bytes at the end of the rows.
  if (got < 0 || static_cast<size_t>(got) != plainBytes) throw DatabaseError("damaged LZ4 data in a block");
}

void InflateSingle(const msgpack::object_ext& ext, std::vector<uint8_t>& scratch) {
  const auto payload = std::span(reinterpret_cast<const uint8_t*>(ext.data()), ext.size);
  size_t offset = 0;
  auto length = UnpackBounded(payload, offset, "the length of an LZ4 block");
  // Reading the length has moved offset past it, so what remains of the payload is the compressed
  // data.
  const size_t plainBytes =
      CheckedPlainLength(ReadInteger(length.get(), "the length of an LZ4 block"), payload.size() - offset);
  scratch.clear();
  Inflate(ext.data() + offset, payload.size() - offset, plainBytes, scratch);
}

void InflateArray(const msgpack::object_array& parts, std::vector<uint8_t>& scratch) {
  const msgpack::object_ext& lengths = parts.ptr[0].via.ext;
  const auto payload = std::span(reinterpret_cast<const uint8_t*>(lengths.data()), lengths.size);
  std::vector<size_t> plainBytes;
  size_t total = 0;
  // Part 0 holds the lengths back to back, and length i belongs to part i + 1. With 3 parts, two
  // lengths fit and a third one throws. This pass checks every part before anything is inflated.
  for (size_t offset = 0; offset < payload.size();) {
    auto length = UnpackBounded(payload, offset, "a length of an LZ4 block array");
    if (plainBytes.size() + 1 >= parts.size) throw DatabaseError("an LZ4 block array lists more lengths than blocks");
    const msgpack::object& block = parts.ptr[plainBytes.size() + 1];
    if (block.type != msgpack::type::BIN) throw DatabaseError("an LZ4 block array holds a part that is not binary");
    plainBytes.push_back(
        CheckedPlainLength(ReadInteger(length.get(), "a length of an LZ4 block array"), block.via.bin.size));
    total += plainBytes.back();
    // Each length is within the limit by itself; this bounds their sum, which is reserved below.
    if (total > MemoryDatabase::kMaxBlockBytes) throw DatabaseError("an LZ4 block array inflates too far");
  }
  if (plainBytes.size() + 1 != parts.size) throw DatabaseError("an LZ4 block array lists fewer lengths than blocks");
  scratch.clear();
  scratch.reserve(total);
  for (size_t i = 0; i < plainBytes.size(); ++i) {
    const msgpack::object_bin& block = parts.ptr[i + 1].via.bin;
    Inflate(block.ptr, block.size, plainBytes[i], scratch);
  }
}

}  // namespace

std::vector<uint8_t> EncodeBlock(std::vector<uint8_t> plain) {
  if (plain.size() <= kPlainBlockMax) return plain;
  std::vector<char> compressed(static_cast<size_t>(LZ4_compressBound(static_cast<int>(plain.size()))));
  const int n = LZ4_compress_default(reinterpret_cast<const char*>(plain.data()), compressed.data(),
                                     static_cast<int>(plain.size()), static_cast<int>(compressed.size()));
  if (n <= 0) throw DatabaseError("LZ4 could not compress a block");
  // The 5 bytes are the d2 marker and a four-byte length. For n = 300 the extension length is 305,
  // or 0x0131, and takes the two-byte header c8 01 31.
  const uint32_t extLength = static_cast<uint32_t>(n) + 5;  // the int 32 plain length, then the block

  std::vector<uint8_t> out;
  // The 6 extra bytes fit the largest header: marker, four length bytes and the type.
  out.reserve(extLength + 6);
  if (extLength <= 0xff) {
    out.push_back(0xc7);
    PutBigEndian(out, extLength, 1);
  } else if (extLength <= 0xffff) {
    out.push_back(0xc8);
    PutBigEndian(out, extLength, 2);
  } else {
    out.push_back(0xc9);
    PutBigEndian(out, extLength, 4);
  }
  out.push_back(static_cast<uint8_t>(kLz4BlockExt));
  out.push_back(0xd2);
  PutBigEndian(out, static_cast<uint32_t>(plain.size()), 4);
  out.insert(out.end(), compressed.begin(), compressed.begin() + n);
  return out;
}

// The result views either `block` or `scratch`, so it is valid only while both stay alive and
// unchanged.
std::span<const uint8_t> PlainBlock(std::span<const uint8_t> block, std::vector<uint8_t>& scratch) {
  if (block.empty()) throw DatabaseError("a block is empty");
  if (IsExtHeader(block[0])) {
    size_t offset = 0;
    auto handle = UnpackBounded(block, offset, "a block");
    const msgpack::object_ext& ext = handle.get().via.ext;
    if (ext.type() != kLz4BlockExt)
      throw DatabaseError("a block is an extension of type " + std::to_string(ext.type()) + ", not rows");
    InflateSingle(ext, scratch);
    return scratch;
  }
  // A row array holds maps or nils, so an extension right after the array
  // header marks the block-array form.
  const size_t header = ArrayHeaderSize(block[0]);
  if (header > 0 && block.size() > header && IsExtHeader(block[header])) {
    size_t offset = 0;
    auto handle = UnpackBounded(block, offset, "a block");
    const msgpack::object_array& parts = handle.get().via.array;
    // An empty array followed by other bytes has no first part to look at.
    if (parts.size > 0 && parts.ptr[0].type == msgpack::type::EXT && parts.ptr[0].via.ext.type() == kLz4BlockArrayExt) {
      InflateArray(parts, scratch);
      return scratch;
    }
  }
  // Anything else is returned as it came, without a copy; whether it really holds rows is not
  // checked here.
  return block;
}

}  // namespace Quorbel::Data::detail
