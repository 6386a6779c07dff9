// Fills the image on its own object with the sprite at `spriteAtlas` at its
// first frame (or when `LoadManual` is called, with `loadManual` set), and
// clears the image when it is destroyed.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace Tervalo::GameFramework {

class AtlasRefImageLoader : public engine::Component {
 public:
  std::string spriteAtlas;       // the sprite's address
  bool shouldResetAlpha = true;  // false: the image keeps its alpha once the sprite arrives
  bool loadManual = false;       // true: nothing loads until `LoadManual`

  /// Loads now; only with `loadManual` set.
  void LoadManual();
  /// The last load has completed, well or not.
  bool LoadDone() const { return loadDone; }

  void Start() override;
  void OnDestroy() override;

 private:
  void Load();
  engine::Task<> LoadSprite(std::string address);

  bool loadDone = false;
  bool loadStarted = false;  // a load has been asked for: destruction clears the image
};

}  // namespace Tervalo::GameFramework
