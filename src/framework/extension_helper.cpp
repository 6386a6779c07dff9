/*
 * Applies a layer to a whole object tree and parses vectors written as text, leaving the numbers
 * to CommonUtils.
 */
#include "framework/extension_helper.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace Tervalo::GameFramework {

void ExtensionHelper::SetLayerRecursively(engine::GameObject& object, int layer) {
  object.layer = layer;
  for (auto& child : object.Children()) SetLayerRecursively(*child, layer);
}

glm::vec3 ExtensionHelper::ConvertStringToVec3(std::string_view text) {
  if (text.empty()) return glm::vec3(0.0f);
  std::vector<std::string_view> parts;
  // Empty parts are kept: "1__3" splits into "1", "" and "3" and gives (1, 0, 3), while "1_2_3_"
  // has a fourth, empty part and is rejected by the count check below.
  for (size_t start = 0;;) {
    const size_t cut = text.find('_', start);
    parts.push_back(text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
    if (cut == std::string_view::npos) break;
    start = cut + 1;
  }
  constexpr size_t kAxes = 3;
  if (parts.size() != kAxes) {
    engine::LogError("string: " + std::string(text) + " cannot be split into Vector3.the format should be x_y_z");
    return glm::vec3(0.0f);
  }
  glm::vec3 out;
  for (size_t i = 0; i < kAxes; ++i)
    out[static_cast<int>(i)] = static_cast<float>(CommonUtils::TryGetDouble(parts[i], 0));
  return out;
}

}  // namespace Tervalo::GameFramework
