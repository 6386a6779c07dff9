// A linked GLSL ES program (3.00 unless asked for another) and the locations of its uniforms by name.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/gl/gl.h"

namespace engine::gl {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  /// Compiles and links; false with the compiler's words in `error`. `defines`
  /// lines go after the version line of both stages; `version` is the one of
  /// that line.
  bool Build(std::string_view name, std::string_view vertex, std::string_view fragment, std::string* error,
             std::string_view defines = {}, std::string_view version = "300 es");

  void Use() const { glUseProgram(program); }
  /// The uniform's location, -1 when the program has none of that name (setting it does nothing).
  GLint Uniform(const char* name);
  GLuint Id() const { return program; }

 private:
  GLuint program = 0;
  std::unordered_map<std::string, GLint> uniforms;
};

}  // namespace engine::gl
