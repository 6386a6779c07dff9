/*
 * Paints a UI draw list into an image on the CPU and saves it as a PNG, with no graphics device
 * involved. Backdrop makes an opaque picture to start from, Paint blends the quads over it in list
 * order, each as two triangles, and SavePng writes the result. Colours are premultiplied from the
 * moment a texel is read until it is blended. The PNG side builds its chunks in memory and writes
 * them in one go.
 */
#include "engine/ui/draw_list_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <vector>

namespace engine::ui::testing {

namespace {

glm::vec4 Texel(const Image& image, int x, int y) {  // premultiplied, clamped to the edge
  x = std::clamp(x, 0, image.width - 1);
  y = std::clamp(y, 0, image.height - 1);
  const uint8_t* p =
      &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
  // Multiplying by alpha before filtering keeps the hidden colour of transparent texels from
  // bleeding into soft edges.
  const float a = p[3] / 255.0f;
  return {p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
}

glm::vec4 Sample(const Image* image, glm::vec2 uv) {
  // White leaves the tint unchanged, so a quad without an image shows its plain corner colours.
  if (!image || image->width == 0) return glm::vec4(1.0f);
  // Texel centres lie at halves, hence the shift: in an image 2 wide, u = 0.5 gives x = 0.5, an
  // even mix of texels 0 and 1.
  const float x = uv.x * static_cast<float>(image->width) - 0.5f, y = uv.y * static_cast<float>(image->height) - 0.5f;
  // x can be negative near the left edge, where a plain cast would round towards zero. With u = 0,
  // x is -0.5 and x0 is -1, and Texel clamps that to the first column.
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const glm::vec4 top = glm::mix(Texel(*image, x0, y0), Texel(*image, x0 + 1, y0), fx);
  const glm::vec4 bottom = glm::mix(Texel(*image, x0, y0 + 1), Texel(*image, x0 + 1, y0 + 1), fx);
  return glm::mix(top, bottom, fy);
}

void Blend(Image& target, int x, int y, glm::vec4 premultiplied) {
  uint8_t* d = &target.rgba[(static_cast<size_t>(y) * static_cast<size_t>(target.width) + static_cast<size_t>(x)) * 4];
  // The source already carries its alpha, so just the target is scaled. Half-transparent white
  // over black gives 0.5 * 255 = 127.5, rounded to 128. The target counts as opaque throughout.
  const float a = premultiplied.a;
  for (int k = 0; k < 3; ++k)
    d[k] = static_cast<uint8_t>(std::clamp(std::lround((premultiplied[k] + d[k] / 255.0f * (1 - a)) * 255), 0l, 255l));
  d[3] = 255;
}

void Triangle(const Quad2D& q, int i0, int i1, int i2, const Image* image, glm::vec4 clip, Image& target) {
  const glm::vec2 a = q.corners[i0], b = q.corners[i1], c = q.corners[i2];
  // Twice the signed area. Dividing the weights by it makes them positive inside for either
  // winding, so mirrored quads are drawn too. A triangle with almost no area is skipped before
  // that division.
  const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (std::abs(area) < 1e-6f) return;
  // The box around the triangle is cut to the clip, given as x, y, width and height. Upper bounds
  // are exclusive: a clip of {0, 48, 64, 16} allows rows 48 to 63.
  const int x0 = std::max(static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))), static_cast<int>(clip.x));
  const int x1 = std::min(static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))), static_cast<int>(clip.x + clip.z));
  const int y0 = std::max(static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))), static_cast<int>(clip.y));
  const int y1 = std::min(static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))), static_cast<int>(clip.y + clip.w));
  for (int y = std::max(y0, 0); y < std::min(y1, target.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, target.width); ++x) {
      // Coverage is tested at the pixel's centre.
      const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float w0 = ((b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x)) / area;
      const float w1 = ((c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x)) / area;
      const float w2 = 1 - w0 - w1;
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      const glm::vec2 uv = q.uv[i0] * w0 + q.uv[i1] * w1 + q.uv[i2] * w2;
      const glm::vec4 tint = q.colour[i0] * w0 + q.colour[i1] * w1 + q.colour[i2] * w2;
      glm::vec4 texel = Sample(image, uv);
      if (q.grey > 0) {
        const float luma = glm::dot(glm::vec3(texel), glm::vec3(0.3f, 0.59f, 0.11f));
        texel = glm::vec4(glm::mix(glm::vec3(texel), glm::vec3(luma), q.grey), texel.a);
      }
      // The texel's colour already includes its own alpha but the tint's does not, so the colour
      // is multiplied by tint.a here as well.
      const glm::vec4 out(glm::vec3(texel) * glm::vec3(tint) * tint.a, texel.a * tint.a);
      Blend(target, x, y, out);
    }
}

}  // namespace

Image Backdrop(glm::ivec2 size) {
  Image image;
  image.width = size.x;
  image.height = size.y;
  image.rgba.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) {
      const float t = static_cast<float>(y) / static_cast<float>(size.y);
      // Squares 60 pixels wide alternate like a chessboard: at (70, 10) the indices 1 and 0 add up
      // to an odd number, so that square is 6% darker.
      const bool tile = ((x / 60) + (y / 60)) % 2 == 0;
      const glm::vec3 c =
          glm::mix(glm::vec3(0.56f, 0.80f, 0.38f), glm::vec3(0.36f, 0.64f, 0.27f), t) * (tile ? 1.0f : 0.94f);
      uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4];
      p[0] = static_cast<uint8_t>(c.r * 255), p[1] = static_cast<uint8_t>(c.g * 255),
      p[2] = static_cast<uint8_t>(c.b * 255);
      p[3] = 255;
    }
  return image;
}

void Paint(const DrawList2D& list, const ImageStore& images, Image& target) {
  const glm::vec4 screen(0, 0, target.width, target.height);
  for (const Quad2D& q : list.quads) {
    // Image 0 means no image, and an id that Find gives null for is painted the same way, in plain
    // tint.
    const Image* image = q.image ? images.Find(q.image) : nullptr;
    const glm::vec4 clip = q.clip >= 0 ? list.clips[static_cast<size_t>(q.clip)] : screen;
    // Both triangles share the diagonal from corner 0 to corner 2, so corners must go round the
    // quad in order.
    Triangle(q, 0, 1, 2, image, clip, target);
    Triangle(q, 0, 2, 3, image, clip, target);
  }
}

namespace {

// A PNG needs only a deflate stream, and "stored" blocks are one: no compression,
// which is all a test picture needs.
uint32_t Crc(const uint8_t* data, size_t size, uint32_t crc = 0xFFFFFFFFu) {
  // Built on the first call and kept: entry n is the checksum step for one whole byte, which saves
  // looping over its eight bits for each byte of data.
  static const auto table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  // Still without the final inversion, which Chunk applies.
  return crc;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  // Highest byte first, as PNG wants: 0x01020304 becomes 01 02 03 04.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  // The length counts the data alone, while the checksum below covers the four type letters too.
  // An empty chunk such as IEND therefore has length 0 but still a checksum.
  Put32(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  Put32(out, Crc(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

}  // namespace

bool SavePng(const Image& image, const std::string& file) {
  std::vector<uint8_t> raw;
  const size_t row = static_cast<size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    // PNG expects a filter byte in front of each row, so a row takes width * 4 + 1 bytes.
    raw.push_back(0);  // no filter
    raw.insert(raw.end(), image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row),
               image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y + 1) * row));
  }
  std::vector<uint8_t> z = {0x78, 0x01};
  uint32_t a = 1, b = 0;
  // The Adler-32 checksum that ends a zlib stream. a must be updated before b, which sums up the
  // values of a.
  for (uint8_t v : raw) a = (a + v) % 65521, b = (b + a) % 65521;
  // A stored block has a 16-bit length, so it holds at most 65535 bytes: 100000 bytes become
  // blocks of 65535 and 34465. The test for at == 0 gives empty data one block as well, since the
  // stream needs a last one.
  for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    // Only the block that reaches the end of the data is flagged as the last.
    z.push_back(at + n >= raw.size() ? 1 : 0);
    // Length and then its complement, low byte first, unlike Put32: 34465 is 0x86A1 and is written
    // A1 86 5E 79.
    z.push_back(static_cast<uint8_t>(n & 0xFF));
    z.push_back(static_cast<uint8_t>(n >> 8));
    z.push_back(static_cast<uint8_t>(~n & 0xFF));
    z.push_back(static_cast<uint8_t>((~n >> 8) & 0xFF));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    if (raw.empty()) break;
  }
  Put32(z, (b << 16) | a);
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  Put32(header, static_cast<uint32_t>(image.width));
  Put32(header, static_cast<uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
  // The order matters to readers: IHDR has to come first and IEND last.
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

}  // namespace engine::ui::testing
