/*
 * Packs images into shared pages by shelves, rows of fixed height filled from left to right. Find
 * is the way in: it returns a known place, uploads a changed image again, or packs a new one
 * through Pack and then Upload. Places are not freed singly; when nothing fits, or Sweep finds too
 * little of the packed area still live, Empty resets the shelves, drops the entries and raises the
 * counter by which callers can tell that their places are stale.
 */
#include "engine/render/gl/image_atlas.h"

#include <algorithm>

#include "engine/render/gl/texture_cache.h"

namespace engine::gl {

namespace {
constexpr int kBorder = 1;
constexpr int kWhite = 4;  // the white block's side, in the page's top left corner
}  // namespace

ImageAtlas::~ImageAtlas() {
  for (Page& page : pages) glDeleteTextures(1, &page.texture);
}

int ImageAtlas::AddPage() {
  Page& page = pages.emplace_back();
  glGenTextures(1, &page.texture);
  glBindTexture(GL_TEXTURE_2D, page.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const std::vector<uint8_t> white(kWhite * kWhite * 4, 255);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhite, kWhite, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  // The white block opens the first shelf, so packing goes on to its right; bordered images three
  // or four texels high can share that shelf.
  page.shelves.push_back({.y = 0, .height = kWhite, .x = kWhite});
  page.top = kWhite;
  return static_cast<int>(pages.size()) - 1;
}

void ImageAtlas::Empty() {
  // the textures stay; every place in them is free again
  for (Page& page : pages) {
    page.shelves.assign(1, {.y = 0, .height = kWhite, .x = kWhite});
    page.top = kWhite;
  }
  entries.clear();
  packedArea = 0;
  ++emptied;
}

bool ImageAtlas::PackInto(Page& page, glm::ivec2 size, glm::ivec2& at) {
  // the lowest shelf it fits on without wasting more than half the shelf's height
  for (Shelf& shelf : page.shelves) {
    // A bordered height of 20 is refused by a shelf of 48, as 40 is less than 48, but taken by one
    // of 40.
    if (size.y > shelf.height || size.y * 2 < shelf.height || shelf.x + size.x > kPageSize) continue;
    at = {shelf.x, shelf.y};
    shelf.x += size.x;
    return true;
  }
  if (page.top + size.y > kPageSize) return false;
  page.shelves.push_back({.y = page.top, .height = size.y, .x = size.x});
  at = {0, page.top};
  page.top += size.y;
  return true;
}

bool ImageAtlas::Pack(glm::ivec2 size, int& page, glm::ivec2& at) {
  for (size_t p = 0; p < pages.size(); ++p) {
    if (PackInto(pages[p], size, at)) {
      page = static_cast<int>(p);
      return true;
    }
  }
  if (static_cast<int>(pages.size()) >= kMaxPages) return false;
  page = AddPage();
  // This has room for whatever Find lets through: at most 512 by 256 texels with the border,
  // against 1020 free rows on a fresh page.
  return PackInto(pages[static_cast<size_t>(page)], size, at);
}

void ImageAtlas::Upload(const Entry& entry, const Image& image) {
  // the image with its border: its edge texels once more all round
  const std::vector<uint8_t> texels = PremultipliedTexels(image);
  const int w = image.width + 2 * kBorder, h = image.height + 2 * kBorder;
  std::vector<uint8_t> bordered(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int y = 0; y < h; ++y) {
    // For an image 10 rows high, bordered rows 0 and 1 both read row 0, and rows 10 and 11 both
    // read row 9.
    const int sy = std::clamp(y - kBorder, 0, image.height - 1);
    for (int x = 0; x < w; ++x) {
      const int sx = std::clamp(x - kBorder, 0, image.width - 1);
      const size_t from = (static_cast<size_t>(sy) * static_cast<size_t>(image.width) + static_cast<size_t>(sx)) * 4;
      const size_t to = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
      std::copy_n(texels.begin() + static_cast<std::ptrdiff_t>(from), 4,
                  bordered.begin() + static_cast<std::ptrdiff_t>(to));
    }
  }
  glBindTexture(GL_TEXTURE_2D, pages[static_cast<size_t>(entry.page)].texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, entry.at.x - kBorder, entry.at.y - kBorder, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                  bordered.data());
}

ImageAtlas::Place ImageAtlas::PlaceOf(const Entry& entry) const {
  constexpr float kTexel = 1.0f / static_cast<float>(kPageSize);
  return {.page = entry.page,
          .texture = pages[static_cast<size_t>(entry.page)].texture,
          .offset = glm::vec2(entry.at) * kTexel,
          .scale = glm::vec2(entry.size) * kTexel};
}

ImageAtlas::Place ImageAtlas::Find(const ImageStore* images, ImageId id, int page) {
  if (id == 0) {
    if (pages.empty()) AddPage();
    // Each page has its own white block, so a caller can name the page it is drawing from and keep
    // the same texture bound.
    const size_t p = page >= 0 && static_cast<size_t>(page) < pages.size() ? static_cast<size_t>(page) : 0;
    constexpr float kMiddle = kWhite * 0.5f / static_cast<float>(kPageSize);
    // A scale of zero sends every texture coordinate to the middle of the white block, where
    // linear filtering meets only white texels.
    return {.page = static_cast<int>(p), .texture = pages[p].texture, .offset = glm::vec2(kMiddle), .scale = {0, 0}};
  }
  const Image* image = images ? images->Find(id) : nullptr;
  // Upload copies by width and height, so an image with fewer bytes than those call for has to
  // stop here.
  if (!image || !image->linearFilter || image->width <= 0 || image->height <= 0 || image->width > kLargest.x ||
      image->height > kLargest.y ||
      image->rgba.size() < static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4)
    return {};
  const glm::ivec2 size{image->width, image->height};
  if (auto it = entries.find(id); it != entries.end()) {
    Entry& entry = it->second;
    if (entry.version == image->version) return PlaceOf(entry);
    // With the size unchanged the new texels go over the old ones, and places handed out earlier
    // stay valid.
    if (entry.size == size) {
      entry.version = image->version;
      Upload(entry, *image);
      return PlaceOf(entry);
    }
    entries.erase(it);  // its old place stays taken until the pages are emptied
  }
  Entry entry;
  glm::ivec2 at;
  if (!Pack(size + 2 * kBorder, entry.page, at)) {
    // Every page is full, so all places are given up at once; the other images are packed again
    // when they are next asked for.
    Empty();
    if (!Pack(size + 2 * kBorder, entry.page, at)) return {};
  }
  packedArea += static_cast<int64_t>(size.x + 2 * kBorder) * (size.y + 2 * kBorder);
  entry.at = at + kBorder;
  entry.size = size;
  entry.version = image->version;
  Upload(entry, *image);
  return PlaceOf(entries[id] = entry);
}

void ImageAtlas::Sweep(const ImageStore* images) {
  const size_t before = entries.size();
  std::erase_if(entries, [images](const auto& item) { return !images || !images->Find(item.first); });
  if (entries.size() == before) return;
  // the places of images gone are not reused one by one: once they are most of
  // what was packed, the pages start again, and the live images are packed anew as they are asked for
  int64_t live = 0;
  for (const auto& [id, entry] : entries)
    live += static_cast<int64_t>(entry.size.x + 2 * kBorder) * (entry.size.y + 2 * kBorder);
  // A quarter of a page is 262144 texels. With 300000 packed, 140000 live empties the pages, while
  // 160000 live leaves them alone.
  constexpr int64_t kWorthEmptying = static_cast<int64_t>(kPageSize) * kPageSize / 4;
  if (packedArea > kWorthEmptying && live * 2 < packedArea) Empty();
}

}  // namespace engine::gl
