// A linked GLSL ES 3.00 program with its uniform locations looked up by name.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/gl/gl_api.h"

namespace engine::gl {

class Program {
 public:
  Program() = default;
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Compiles and links; false with the compiler's words in `error`.
  bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource, std::string* error);
  void Use() const { glUseProgram(program); }
  /// -1 for a uniform the program does not use.
  GLint Uniform(const char* name);
  GLuint Name() const { return program; }

 private:
  GLuint program = 0;
  std::unordered_map<std::string, GLint> uniforms;
};

/// Creates a buffer/texture/framebuffer name and frees it with its owner.
struct Buffer {
  GLuint name = 0;
  Buffer() = default;
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  ~Buffer() {
    if (name) glDeleteBuffers(1, &name);
  }
  GLuint Get() {
    if (!name) glGenBuffers(1, &name);
    return name;
  }
};

struct VertexArray {
  GLuint name = 0;
  VertexArray() = default;
  VertexArray(const VertexArray&) = delete;
  VertexArray& operator=(const VertexArray&) = delete;
  ~VertexArray() {
    if (name) glDeleteVertexArrays(1, &name);
  }
  GLuint Get() {
    if (!name) glGenVertexArrays(1, &name);
    return name;
  }
};

struct Texture {
  GLuint name = 0;
  Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture() { Reset(); }
  void Reset() {
    if (name) glDeleteTextures(1, &name);
    name = 0;
  }
  GLuint Get() {
    if (!name) glGenTextures(1, &name);
    return name;
  }
};

}  // namespace engine::gl
