// Model files (`models/*.json` in the assets folder) and the models built from
// them, each loaded once and shared. A file names its bones and its parts:
//
//   { "extends": "models/bodies/critter.json",      // start from another model
//     "bones":   [{"name": "head", "parent": "body", "at": [0, 0.4, 0], "rotate": [0, 0, 0], "scale": 1},
//                 {"name": "arm_r", "parent": "body", "at": [0.2, 0.3, 0], "mirror": true}],
//     "colours": {"fur": "#F08A3C", "cloth": {"slot": "cloth", "colour": "#3C7BE0"}},
//     "remove":  ["tail"],                            // inherited parts or gear, by name
//     "parts":   [{"name": "snout", "shape": "sphere", "bone": "head", "at": [0, 0, 0.2],
//                  "size": [0.2, 0.15, 0.2], "colour": "fur", "shade": 0.9, "mirror": true}],
//     "include": [{"file": "models/gear/sword.json", "bone": "hand_r", "at": [0, 0, 0]}] }
//
// Shapes: `sphere` (size or radius), `capsule` (from, to, radius, radius2),
// `cylinder` and `cone` (from, to, radius, radius2; caps), `box` (size, round),
// `torus` (radius, tube, arc), `lathe` (profile of [r, y] points). Every part
// may add `at`, `rotate` (Euler degrees, z then x then y) and `scale`; `gloss`
// and `unlit` change how it takes the light; `detail` scales its tessellation.
// `mirror` copies a part (or a bone) across x onto the "_l"/"_r" twin bone;
// `repeat` ([{"count": 5, "step": [1, 0, 0]}, ...]) sets a part down many
// times, every other one in the `alternate` colour.
// A colour is "#RRGGBB", [r, g, b] in 0..1, or a name from `colours`, where a
// `slot` entry is tinted by the renderer. A later file's colours win, so a
// hero recolours the gear it includes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/model.h"

namespace engine {

class Assets;
class GameObject;
class MeshRenderer;

/// Reads a packaged file's text by relative path; nullopt with the reason in `error`.
using FileReader = std::function<std::optional<std::string>(std::string_view path, std::string* error)>;

class ModelLibrary {
 public:
  explicit ModelLibrary(FileReader read);
  /// Reads files from the packaged assets (kept alive longer by the caller).
  explicit ModelLibrary(const Assets& assets);

  /// The model of the file at `path` ("models/fox.json"), built on first use.
  /// Null when the file or one it builds on is broken: `error` then reads
  /// "<file>: <fault>" for the file where the fault is.
  std::shared_ptr<const Model> Load(std::string_view path, std::string* error = nullptr);

  /// Forgets every built model (renderers keep the ones they hold).
  void Clear() { models.clear(); }

 private:
  FileReader read;
  std::map<std::string, std::shared_ptr<const Model>, std::less<>> models;
};

/// Builds a model from the text of one file (no `extends` or `include`): for
/// tests and tools. Null with "<name>: <fault>" in `error`.
std::shared_ptr<const Model> BuildModelFromText(std::string_view name, std::string_view json, std::string* error);

/// Gives `object` the model: a `Skeleton` with its bones at rest and a
/// `MeshRenderer` that shows it. Returns the renderer.
MeshRenderer& AttachModel(GameObject& object, std::shared_ptr<const Model> model);

/// Loads `path` through the world's `ModelLibrary` and attaches it; null (and
/// the fault logged) when the library is missing or the file is broken.
MeshRenderer* AddModel(GameObject& object, std::string_view path);

}  // namespace engine
