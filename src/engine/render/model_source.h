// A model file read but not yet built: its bones, colours and parts after
// `extends` and `include` have been followed. Between the reader
// (model_file.cpp) and the builder (model_build.cpp) only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/primitives.h"

namespace engine::model_source {

enum class Shape { Sphere, Capsule, Cylinder, Box, Torus, Lathe };

struct ColourRef {
  std::string name;  // empty: `literal`
  glm::vec4 literal{1.0f};
  float shade = 1;  // multiplies the colour
};

/// A colour table entry: a colour, another entry's name, or a tint slot.
struct ColourEntry {
  ColourRef colour;
  std::string slot;  // not empty: tinted by this slot, `colour` its default
};

struct Part {
  std::string file;  // where it was written, for messages
  int index = 0;     // its place in that file's "parts"
  std::string name;
  std::string group;  // the include it came with
  std::string bone;   // empty: the first bone
  Shape shape = Shape::Sphere;
  glm::mat4 place{1.0f};  // shape space to bone space
  glm::vec3 size{0.0f};   // sphere and box: full extent
  float radius = 0, radius2 = -1;
  glm::vec3 from{0.0f}, to{0.0f};
  float round = 0;
  float tube = 0;
  float arc = 360;
  bool caps = true;
  std::vector<shapes::ProfilePoint> profile;
  ColourRef colour;
  bool gloss = false, unlit = false, mirror = false;
  float detail = 1;

  std::string Where() const;  // "part 3 'ear'"
};

struct Bone {
  std::string file;
  std::string name;
  std::string parent;  // empty: none (the root)
  glm::vec3 at{0.0f};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1.0f};
};

struct Source {
  std::string file;
  std::vector<Bone> bones;
  std::map<std::string, ColourEntry> colours;
  std::vector<Part> parts;
};

/// The twin of a sided name ("arm_l" and "arm_r"; "arm.L" and "arm.R"), or the name itself.
std::string TwinName(const std::string& name);

}  // namespace engine::model_source

namespace engine {
struct Model;
using FileReader = std::function<std::optional<std::string>(std::string_view path, std::string* error)>;
}  // namespace engine

namespace engine::model_source {

/// Reads `file` and what it builds on; throws std::runtime_error("<file>: <fault>").
Source ReadSource(const FileReader& read, const std::string& file);
/// Reads one file's text that builds on nothing; throws as `ReadSource`.
Source ParseSource(std::string_view name, std::string_view text);
/// Builds the mesh and bones; throws std::runtime_error("<file>: <fault>")
/// naming the file that the faulty part or bone was written in.
std::shared_ptr<Model> Build(const Source& source);

}  // namespace engine::model_source
