// The packaged assets of the game: files by relative path, and templates and
// sprites by address. An address is a key of the catalogue, never a path: the
// catalogue (`catalogue.json` in the assets folder) says which file serves it,
// and templates are registered by the content code. The first load of an
// address completes in a later frame, as on a phone.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/task.h"
#include "engine/render/image_store.h"

struct SDL_Thread;

namespace engine {

class GameObject;

/// A picture ready for the UI: a region of an image and its nine-slice border.
struct Sprite {
  ImageId image = 0;
  glm::vec2 size{0.0f};      // natural size in canvas units
  glm::vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1 inside the image
  glm::vec4 border{0.0f};    // left, top, right, bottom in canvas units; 0 = not sliced
};

/// A template builds one object tree under the root it is given.
using Template = std::function<void(GameObject& root)>;

class Assets {
 public:
  /// `root` is the packaged assets folder; `images` receives rasterised sprites.
  Assets(std::filesystem::path root, ImageStore& images);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  /// The assets folder: `QUORBEL_ASSETS` if set, else `assets/` beside the
  /// executable or one of its parents.
  static std::filesystem::path DefaultRoot();

  const std::filesystem::path& Root() const { return root; }

  // ---- packaged files (read only) -------------------------------------------
  /// The file's text; on failure nullopt and the reason in `error`.
  std::optional<std::string> ReadText(std::string_view relativePath, std::string* error = nullptr) const;
  std::optional<std::vector<uint8_t>> ReadBytes(std::string_view relativePath, std::string* error = nullptr) const;

  // ---- templates -------------------------------------------------------------
  void RegisterTemplate(std::string address, Template build);
  bool HasTemplate(std::string_view address) const;
  /// The template at `address`, in a later frame; null when there is none.
  Task<const Template*> LoadTemplate(std::string address);

  // ---- data assets -------------------------------------------------------------
  /// Registers a data asset (an object of any type, shared by whoever loads it)
  /// at `address`, in place of one that was there.
  template <class T>
  void RegisterData(std::string address, std::shared_ptr<T> data) {
    RegisterDataAsset(std::move(address), typeid(T), std::move(data));
  }
  bool HasData(std::string_view address) const { return data.find(address) != data.end(); }
  /// The data asset at `address`, in a later frame; null (logged) when there is
  /// none or it is not a T.
  template <class T>
  Task<std::shared_ptr<T>> LoadData(std::string address) {
    co_return std::static_pointer_cast<T>(co_await LoadDataAsset(std::move(address), typeid(T)));
  }
  /// The same, at once: for scene builders that wire it as they build.
  template <class T>
  std::shared_ptr<T> DataNow(std::string_view address) const {
    return std::static_pointer_cast<T>(DataAssetNow(address, typeid(T)));
  }

  // ---- sprites ---------------------------------------------------------------
  bool HasSprite(std::string_view address) const;
  /// Registers a picture made by the game itself (a portrait) at `address`, in
  /// place of one that was there.
  void RegisterSprite(std::string address, const Sprite& sprite);
  /// The sprite at `address`, rasterised on first use; null when the catalogue
  /// has no such address or its file is broken (the error names the file).
  Task<const Sprite*> LoadSprite(std::string address);
  /// The same, at once: for widgets that are built with their skin.
  const Sprite* SpriteNow(std::string_view address);

  /// Reads `catalogue.json`; false (with the file and the fault in `error`) when broken.
  bool LoadCatalogue(std::string* error = nullptr);
  /// Starts rasterising every catalogued sprite not loaded yet on `threads`
  /// threads of their own, so that the views built later find their pictures
  /// ready. A sprite asked for before a thread has taken it is made at once by
  /// the caller; one a thread is making is waited for.
  void PrefetchSprites(int threads);

  ImageStore& Images() { return images; }

 private:
  struct PrefetchJob;
  struct SpriteEntry {
    std::string file;      // relative to the assets folder: .svg or .png
    glm::vec2 size{0.0f};  // raster size in canvas units; 0 = the file's own
    glm::vec4 border{0.0f};
    std::optional<Sprite> loaded;
    bool failed = false;
    std::shared_ptr<PrefetchJob> prefetch;  // while a prefetching thread may make it
  };
  const Sprite* Rasterise(SpriteEntry& entry, std::string_view address);
  struct DataEntry {
    std::type_index type;
    std::shared_ptr<void> object;
  };
  void RegisterDataAsset(std::string address, std::type_index type, std::shared_ptr<void> object);
  Task<std::shared_ptr<void>> LoadDataAsset(std::string address, std::type_index type);
  std::shared_ptr<void> DataAssetNow(std::string_view address, std::type_index type) const;

  std::filesystem::path root;
  ImageStore& images;
  std::map<std::string, Template, std::less<>> templates;
  std::map<std::string, SpriteEntry, std::less<>> sprites;
  std::map<std::string, DataEntry, std::less<>> data;
  std::atomic<bool> stopPrefetching{false};
  std::vector<SDL_Thread*> prefetchers;  // SDL's own threads, which free what SDL keeps for each
};

/// Rasterises an SVG or PNG file to RGBA at `size` pixels (0: the file's own
/// size). Nullopt and the reason in `error` on failure.
std::optional<Image> LoadImageFile(const std::filesystem::path& file, glm::ivec2 size, std::string* error);

}  // namespace engine
