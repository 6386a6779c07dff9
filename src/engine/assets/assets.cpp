/*
 * Reads files below a root folder and keeps templates, data assets and sprites by address.
 * LoadCatalogue only records where sprites lie; a picture is decoded when first asked for, and the
 * sprite or its failure is remembered. PrefetchSprites, called after the catalogue is loaded, lets
 * threads decode ahead. Those threads work only on their jobs, while Rasterise adds the pictures
 * to the image store in the caller's thread.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

/// One picture to make ahead. Whoever takes it first, a prefetching thread or
/// the first caller to ask for it, makes it; a thread's picture comes through
/// `done`.
struct Assets::PrefetchJob {
  // Path and size are copied from the sprite's entry, so a thread never has to read the sprite
  // table.
  fs::path file;
  glm::ivec2 size;
  std::atomic<bool> taken{false};
  std::promise<std::optional<Image>> done;
  std::string error;  // why there is no picture, written before `done` is set
};

Assets::Assets(fs::path root, ImageStore& images) : root(std::move(root)), images(images) {}

// The threads read stopPrefetching through a pointer into this object, so it must wait for them.
// Each one finishes the picture in hand and sees the flag before it starts another.
Assets::~Assets() {
  stopPrefetching = true;
  for (SDL_Thread* thread : prefetchers) SDL_WaitThread(thread, nullptr);
}

// Takes the environment variable if it is set and not empty, then searches upwards from the
// program's folder. For a program in /opt/game/bin it tries /opt/game/bin, /opt/game, /opt and /.
// If the link cannot be read, the search starts at the current folder.
fs::path Assets::DefaultRoot() {
  if (const char* env = std::getenv("QUORBEL_ASSETS"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  for (fs::path dir = ec ? fs::current_path() : exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    if (fs::exists(dir / "assets" / "catalogue.json")) return dir / "assets";
    // The parent of the root folder is the root itself, so without this the loop would never end.
    if (dir == dir.root_path()) break;
  }
  return fs::current_path() / "assets";
}

std::optional<std::string> Assets::ReadText(std::string_view relativePath, std::string* error) const {
  auto bytes = ReadBytes(relativePath, error);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// An empty file gives an empty vector; nullopt is kept for a file that cannot be opened.
std::optional<std::vector<uint8_t>> Assets::ReadBytes(std::string_view relativePath, std::string* error) const {
  const fs::path file = root / relativePath;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + file.string();
    return std::nullopt;
  }
  std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return data;
}

void Assets::RegisterTemplate(std::string address, Template build) { templates[std::move(address)] = std::move(build); }

bool Assets::HasTemplate(std::string_view address) const { return templates.find(address) != templates.end(); }

// The address is taken by value so that the coroutine owns it across the wait, when the caller's
// string may be gone.
Task<const Template*> Assets::LoadTemplate(std::string address) {
  co_await NextFrame();  // as a real loader, never in the asking frame
  auto it = templates.find(address);
  if (it == templates.end()) {
    LogError("No template at address '" + address + "'");
    co_return nullptr;
  }
  co_return &it->second;
}

// Registering an address again replaces both the object and its type.
void Assets::RegisterDataAsset(std::string address, std::type_index type, std::shared_ptr<void> object) {
  data.insert_or_assign(std::move(address), DataEntry{type, std::move(object)});
}

std::shared_ptr<void> Assets::DataAssetNow(std::string_view address, std::type_index type) const {
  auto it = data.find(address);
  if (it == data.end()) {
    LogError("No data asset at address '" + std::string(address) + "'");
    return nullptr;
  }
  // A shared_ptr to void has lost its type, so the stored one is compared; a mismatch gives null
  // and not an object the caller would cast wrongly.
  if (it->second.type != type) {
    LogError("The data asset at address '" + std::string(address) + "' is of another type");
    return nullptr;
  }
  return it->second.object;
}

Task<std::shared_ptr<void>> Assets::LoadDataAsset(std::string address, std::type_index type) {
  co_await NextFrame();  // as a real loader, never in the asking frame
  co_return DataAssetNow(address, type);
}

bool Assets::HasSprite(std::string_view address) const { return sprites.find(address) != sprites.end(); }

// Stored as already loaded, so Rasterise returns it without a file and PrefetchSprites passes it
// over.
void Assets::RegisterSprite(std::string address, const Sprite& sprite) {
  SpriteEntry entry;
  entry.size = sprite.size;
  entry.loaded = sprite;
  sprites.insert_or_assign(std::move(address), std::move(entry));
}

Task<const Sprite*> Assets::LoadSprite(std::string address) {
  co_await NextFrame();
  co_return SpriteNow(address);
}

const Sprite* Assets::SpriteNow(std::string_view address) {
  auto it = sprites.find(address);
  if (it == sprites.end()) {
    LogError("No sprite at address '" + std::string(address) + "'");
    return nullptr;
  }
  return Rasterise(it->second, address);
}

// Gives the entry's sprite, making it on first use. This may block while a thread finishes the
// picture or while it is decoded here.
const Sprite* Assets::Rasterise(SpriteEntry& entry, std::string_view address) {
  if (entry.loaded) return &*entry.loaded;
  // A failed picture is not tried again, so its error is logged once and not at every request.
  if (entry.failed) return nullptr;
  std::string error;
  std::optional<Image> image;
  // Moved out of the entry because the job's future can be taken only once.
  const std::shared_ptr<PrefetchJob> job = std::move(entry.prefetch);
  // The exchange returns the old value. True means a thread has claimed the picture, so wait for
  // it; false means this call has just claimed it, and the threads will skip it.
  if (job && job->taken.exchange(true)) {
    image = job->done.get_future().get();
    // Read only after get, which guarantees that the thread's writes are visible here.
    error = job->error;
  } else {
    image = LoadImageFile(root / entry.file, glm::ivec2(entry.size), &error);
  }
  if (!image) {
    entry.failed = true;
    LogError("Sprite '" + std::string(address) + "': " + error);
    return nullptr;
  }
  Sprite sprite;
  // A catalogue size wins over the pixel size: a 64 by 64 picture listed as 32 by 32 gives a 32 by
  // 32 sprite. It is settled before the image is moved away below.
  sprite.size = entry.size.x > 0 ? entry.size : glm::vec2(image->width, image->height);
  sprite.border = entry.border;
  sprite.image = images.Add(std::move(*image), std::string(address));
  entry.loaded = sprite;
  return &*entry.loaded;
}

// Fills the sprite table without opening any picture. A missing "file" or a list that is too short
// throws from at, and the catch turns it into the error text; entries read before the fault stay.
bool Assets::LoadCatalogue(std::string* error) {
  const fs::path file = root / "catalogue.json";
  std::string readError;
  auto text = ReadText("catalogue.json", &readError);
  if (!text) {
    if (error) *error = readError;
    return false;
  }
  try {
    const auto json = nlohmann::json::parse(*text);
    for (auto& [address, entry] : json.at("sprites").items()) {
      SpriteEntry e;
      e.file = entry.at("file").get<std::string>();
      if (entry.contains("size")) e.size = {entry["size"].at(0).get<float>(), entry["size"].at(1).get<float>()};
      if (entry.contains("border"))
        e.border = {entry["border"].at(0).get<float>(), entry["border"].at(1).get<float>(),
                    entry["border"].at(2).get<float>(), entry["border"].at(3).get<float>()};
      sprites[address] = std::move(e);
    }
  } catch (const std::exception& e) {
    if (error) *error = file.string() + ": " + e.what();
    return false;
  }
  return true;
}

void Assets::PrefetchSprites(int threads) {
  auto jobs = std::make_shared<std::vector<std::shared_ptr<PrefetchJob>>>();
  for (auto& [address, entry] : sprites) {
    // Skips what is done, failed or already queued, so a second call queues only new sprites.
    if (entry.loaded || entry.failed || entry.prefetch) continue;
    entry.prefetch = std::make_shared<PrefetchJob>();
    entry.prefetch->file = root / entry.file;
    entry.prefetch->size = glm::ivec2(entry.size);
    jobs->push_back(entry.prefetch);
  }
  // the many small pictures of buttons and badges first, the few large ones last
  std::sort(jobs->begin(), jobs->end(),
            [](const auto& a, const auto& b) { return a->size.x * a->size.y < b->size.x * b->size.y; });
  if (jobs->empty()) return;
  struct Worker {
    // Shared by the threads, because they go on after PrefetchSprites has returned.
    std::shared_ptr<std::vector<std::shared_ptr<PrefetchJob>>> jobs;
    std::shared_ptr<std::atomic<size_t>> next;
    const std::atomic<bool>* stop;  // the assets' own: they wait for their threads before it goes
  };
  auto next = std::make_shared<std::atomic<size_t>>(0);
  for (int i = 0; i < threads; ++i) {
    auto* worker = new Worker{jobs, next, &stopPrefetching};  // the thread's, which frees it
    const auto run = [](void* data) -> int {
      const std::unique_ptr<Worker> self(static_cast<Worker*>(data));
      // Each increment hands out a different index. With three jobs and two threads, they start
      // with 0 and 1, whoever is free first takes 2, and an index of 3 or more ends a thread.
      for (size_t k = (*self->next)++; k < self->jobs->size() && !*self->stop; k = (*self->next)++) {
        PrefetchJob& job = *(*self->jobs)[k];
        if (job.taken.exchange(true)) continue;  // its caller is making it
        // Set even when there is no picture, so that a caller waiting in Rasterise is released and
        // can read the error.
        job.done.set_value(LoadImageFile(job.file, job.size, &job.error));
      }
      return 0;
    };
    SDL_Thread* thread = SDL_CreateThread(run, "sprites", worker);
    if (!thread) {
      // No thread started, so nobody else will free the worker. Threads already running take the
      // remaining jobs.
      delete worker;
      break;
    }
    prefetchers.push_back(thread);
  }
  // with no thread to take them, the pictures are made when asked for
  if (prefetchers.empty())
    for (auto& [address, entry] : sprites) entry.prefetch.reset();
}

// Decodes a file into tightly packed RGBA. It uses no state of Assets, so that the prefetching
// threads can call it too. The size matters only for SVG files; other pictures keep their own
// pixels.
std::optional<Image> LoadImageFile(const fs::path& file, glm::ivec2 size, std::string* error) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) {
    if (error) *error = "cannot open " + file.string();
    return std::nullopt;
  }
  SDL_Surface* surface = nullptr;
  if (file.extension() == ".svg") {
    surface = IMG_LoadSizedSVG_RW(rw, size.x, size.y);
  } else {
    // The 0 tells SDL_image to leave the stream open, so the close below serves both branches.
    surface = IMG_Load_RW(rw, 0);
  }
  SDL_RWclose(rw);
  if (!surface) {
    if (error) *error = file.string() + ": " + IMG_GetError();
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
  // The conversion makes a new surface, so the source is freed whether or not it worked.
  SDL_FreeSurface(surface);
  if (!rgba) {
    if (error) *error = file.string() + ": " + SDL_GetError();
    return std::nullopt;
  }
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  // Copied row by row because SDL may pad its rows: a picture 3 pixels wide needs 12 bytes a row,
  // but its pitch may be larger.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                static_cast<uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace engine
