// Small scene-object and conversion utilities.
#pragma once

#include <span>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/random.h"
#include "framework/common_utils.h"

namespace engine {
class GameObject;
}

namespace Tervalo::GameFramework {

class ExtensionHelper {
 public:
  /// Sets the render layer of `object` and of all its descendants, depth first.
  static void SetLayerRecursively(engine::GameObject& object, int layer);
  /// "x_y_z" as a vector; a part that is not a number gives 0. Any other shape
  /// logs an error and gives zero; an empty text gives zero silently.
  static glm::vec3 ConvertStringToVec3(std::string_view text);
  static float Remap(float value, float minFrom, float maxFrom, float minTo, float maxTo) {
    return CommonUtils::Map(value, minFrom, maxFrom, minTo, maxTo);
  }
  template <class T>
  static void Shuffle(engine::Random& random, std::span<T> array) {
    CommonUtils::Shuffle(array, random);
  }
};

}  // namespace Tervalo::GameFramework
