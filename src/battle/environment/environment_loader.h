// The level scene's environment: while the level loads it fetches the
// environment of the level's block, gives the scene's shared materials its
// colours (so the board, the ground and the scenery change together) and
// says when it is done; the level then has it build the scenery beneath it.
// `BonusEnvironmentLoader` fetches the bonus level's environment instead.
#pragma once

#include <memory>
#include <vector>

#include "battle/environment/environment_data.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
}

namespace Quorbel {

class EnvironmentLoader : public engine::Component {
 public:
  /// The scene's materials, matched by position with an environment's colour
  /// sets. Set on the scene object.
  std::vector<std::shared_ptr<engine::Material>> materials;

  /// Starts loading and returns at once: the colours are applied once the
  /// environment arrives, and `IsDataLoaded` turns true then, also when none
  /// came or the load failed.
  void InitEnvironment(int levelNumber);
  bool IsDataLoaded() const { return isDataLoaded; }
  /// Builds the loaded environment's scenery as a child of this object;
  /// nothing when none was loaded. Null, or the scenery's root.
  engine::GameObject* Instantiate();
  /// The loaded environment, or null.
  const EnvironmentData* Data() const { return data.get(); }

  /// The environment of the main level `levelNumber`, from `EnvManager`.
  virtual engine::Task<std::shared_ptr<const EnvironmentData>> GetEnvironmentData(int levelNumber);

 private:
  engine::Task<> LoadEnvironment(int levelNumber);

  std::shared_ptr<const EnvironmentData> data;
  bool isDataLoaded = false;
};

class BonusEnvironmentLoader final : public EnvironmentLoader {
 public:
  /// The bonus environment, whatever the level.
  engine::Task<std::shared_ptr<const EnvironmentData>> GetEnvironmentData(int levelNumber) override;
};

}  // namespace Quorbel
