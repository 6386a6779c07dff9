/*
 * Turns ids into prefixed addresses and loads them through the engine's assets, keeping the
 * prefabs it gets. `LoadingStats` works as a lock for each address: the first GetPrefab sets a
 * mark, later ones wait frame by frame until it goes and then look in the cache. PreloadPrefab
 * takes the same path and drops the result. Sprites pass through without being kept here.
 */
#include "framework/asset_manager.h"

#include "engine/core/log.h"

namespace Tervalo::GameFramework {

namespace {

std::string PrefabAddress(std::string_view id) { return std::string(AssetManager::PrefabPrefix) + std::string(id); }

/// The in-flight mark of one address: it goes when the load ends in any way,
/// also when the task is dropped midway.
class LoadingMark {
 public:
  LoadingMark(engine::Ref<AssetManager> owner, std::set<std::string, std::less<>>& marks, std::string address)
      : owner(owner), marks(marks), address(std::move(address)) {
    // The member, not the parameter, which has just been moved from.
    marks.insert(this->address);
  }
  ~LoadingMark() {
    // `marks` is a member of the owner, so once the owner is gone the reference must not be
    // touched.
    if (owner) marks.erase(address);
  }
  // A copy would erase the mark when it went, while the load was still running.
  LoadingMark(const LoadingMark&) = delete;
  LoadingMark& operator=(const LoadingMark&) = delete;

 private:
  engine::Ref<AssetManager> owner;
  std::set<std::string, std::less<>>& marks;
  std::string address;
};

}  // namespace

engine::Assets* AssetManager::Source() const { return assets ? assets : GetWorld().Service<engine::Assets>(); }

bool AssetManager::IsCached(std::string_view id) const { return prefabCached.contains(PrefabAddress(id)); }

bool AssetManager::IsLoading(std::string_view id) const { return LoadingStats.contains(PrefabAddress(id)); }

engine::Task<const engine::Sprite*> AssetManager::GetSprite(std::string addressableID) {
  engine::Assets* source = Source();
  if (!source) {
    engine::LogError("AssetManager has no assets to load " + addressableID + " from");
    co_return nullptr;
  }
  try {
    co_return co_await source->LoadSprite(std::string(SpritePrefix) + addressableID);
  } catch (const std::exception& e) {
    // A failed load reaches the caller as null, not as an exception.
    engine::LogError(e.what());
  }
  co_return nullptr;
}

engine::Task<const Prefab*> AssetManager::GetPrefab(std::string addressableID) {
  // The component may be destroyed during a wait, so this is checked after each one before a
  // member is used.
  const engine::Ref<AssetManager> self(this);
  const std::string address = PrefabAddress(addressableID);
  // A loop, because after a failed load one waiter starts a new one and the others find its mark
  // and wait on.
  while (LoadingStats.contains(address)) {
    co_await engine::EndOfFrame();
    if (!self) co_return nullptr;
  }
  if (auto it = prefabCached.find(address); it != prefabCached.end()) co_return &it->second;

  engine::Assets* source = Source();
  if (!source) {
    engine::LogError("AssetManager has no assets to load " + address + " from");
    co_return nullptr;
  }
  const Prefab* result = nullptr;
  {
    // The block ends the mark before the result is returned, also on an exception or an early
    // return.
    LoadingMark mark(self, LoadingStats, address);
    try {
      const engine::Template* loaded = co_await source->LoadTemplate(address);
      if (!self) co_return nullptr;
      if (loaded && *loaded) {
        const size_t slash = addressableID.rfind('/');
        std::string name = slash == std::string::npos ? addressableID : addressableID.substr(slash + 1);
        // For "Shop/Box" the name is "Box"; an id without a slash is used whole. Map entries do
        // not move, so the pointer stays good as others are added.
        result = &prefabCached.insert_or_assign(address, Prefab{std::move(name), *loaded}).first->second;
      }
    } catch (const std::exception& e) {
      engine::LogError(e.what());
    }
  }
  co_return result;
}

void AssetManager::PreloadPrefab(const std::string& addressableID) {
  const std::string address = PrefabAddress(addressableID);
  if (prefabCached.contains(address) || LoadingStats.contains(address)) return;
  // A routine warm-up, not a fault: an error line here would hide real ones.
  engine::LogInfo("=====Try cached prefab for: " + addressableID);
  // Manager and id are passed as parameters, which live in the coroutine's frame; captures would
  // go with the lambda at the end of this statement.
  Run([](AssetManager& manager, std::string id) -> engine::Task<> { co_await manager.GetPrefab(std::move(id)); }(
                                                    *this, addressableID));
}

}  // namespace Tervalo::GameFramework
