// Templates and sprites by id. The full address is the prefix of its kind
// followed by the id: "Prefabs/" + id for a template, "Icons/" + id for a
// sprite. Templates are cached for the whole run and loaded at most once: a
// second request for an address in flight waits for the first.
//
// Find-only: place it in the services scene before anyone asks for it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "framework/prefab.h"
#include "framework/singleton.h"

namespace Tervalo::GameFramework {

class AssetManager : public SingletonMonoNoAutoGen<AssetManager> {
 public:
  static constexpr std::string_view SpritePrefix = "Icons/";
  static constexpr std::string_view PrefabPrefix = "Prefabs/";

  /// Where it loads from: the world's `engine::Assets` service unless set. It
  /// must outlive this component.
  engine::Assets* assets = nullptr;

  /// The sprite at "Icons/" + id, loaded on every call; null when it fails.
  engine::Task<const engine::Sprite*> GetSprite(std::string addressableID);
  /// The template at "Prefabs/" + id, from the cache or loaded once; null when
  /// it fails (the next request tries again). The template lives as long as
  /// this component, that is the run; its instances are named after the last
  /// part of the id.
  engine::Task<const Prefab*> GetPrefab(std::string addressableID);
  /// The data asset at the full address `address` (no prefix), loaded on
  /// every call; null when there is none, it is of another type or the load fails.
  template <class T>
  engine::Task<std::shared_ptr<T>> LoadAsset(std::string address) {
    engine::Assets* source = Source();
    if (!source) {
      engine::LogError("AssetManager has no assets to load " + address + " from");
      co_return nullptr;
    }
    co_return co_await source->LoadData<T>(std::move(address));
  }
  /// Starts loading "Prefabs/" + id into the cache and returns at once.
  void PreloadPrefab(const std::string& addressableID);

  bool IsCached(std::string_view addressableID) const;
  bool IsLoading(std::string_view addressableID) const;

 private:
  engine::Assets* Source() const;

  std::map<std::string, Prefab, std::less<>> prefabCached;  // by full address; never emptied
  std::set<std::string, std::less<>> LoadingStats;          // full addresses in flight
};

}  // namespace Tervalo::GameFramework
