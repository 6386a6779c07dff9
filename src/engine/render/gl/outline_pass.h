// The dark line round silhouettes. The colour pass writes each mesh's id
// beside its colour, and the ids and depth are resolved into single-sampled
// textures; this pass then marks every pixel that lies within the
// line's width of a nearer object (or of a part that stands well in front of
// the rest of its own object), and draws the line just behind that object, so
// the object's own edge keeps its multisampled smoothness. Features on a
// surface (eyes, noses, belly patches) have no depth step and stay clean.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl/shader_program.h"

namespace engine::gl {

struct OutlineStyle {
  glm::vec3 colour{0x26 / 255.0f, 0x1A / 255.0f, 0x33 / 255.0f};
  float width = 2;       // pixels
  float crease = 0.12f;  // world units a part must stand in front of its own object to be outlined
  float behind = 0.08f;  // world units behind the object at which the line is drawn
};

class OutlinePass {
 public:
  /// A step of the search square from the pixel, and its length.
  struct Offset {
    int x, y;
    float distance;
  };

  bool Init(std::string* error);
  ~OutlinePass();

  /// Draws the line into the bound target, reading the ids (a 16-bit unsigned
  /// integer texture) and depth drawn for the same view with `nearFar` planes.
  void Draw(GLuint ids, GLuint depth, glm::vec2 nearFar, bool orthographic, const OutlineStyle& style);

 private:
  /// The program that searches the first `reach` offsets, built when first
  /// asked for; null (logged once) when it does not build.
  ShaderProgram* ProgramFor(size_t reach);

  std::vector<Offset> offsets;  // of the search square, nearest first
  std::map<size_t, ShaderProgram> programs;
  std::set<size_t> failed;
  GLuint emptyArray = 0;
};

}  // namespace engine::gl
