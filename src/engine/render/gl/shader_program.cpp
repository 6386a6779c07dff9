/*
 * Turns GLSL source into a linked program and remembers uniform locations. `Build` compiles the
 * two stages in turn, links them and reports the first failure, leaving `program` at 0 when it
 * fails. `Uniform` asks the driver once for each name and answers from its map afterwards, so it
 * is meant to be called after a successful `Build`.
 */
#include "engine/render/gl/shader_program.h"

#include <vector>

namespace engine::gl {

namespace {

constexpr std::string_view kPrecision = "precision highp float;\nprecision highp int;\n";

// The driver's log of a shader or a program: `getLength` and `getLog` are
// glGetShaderiv and glGetShaderInfoLog, or the program's two.
std::string InfoLog(GLuint object, void (*getLength)(GLuint, GLenum, GLint*),
                    void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
  GLint length = 0;
  getLength(object, GL_INFO_LOG_LENGTH, &length);
  // The extra zeroed byte keeps the text terminated, and gives an empty string when the driver
  // reports a length of 0.
  std::vector<char> log(static_cast<size_t>(length) + 1);
  getLog(object, length, nullptr, log.data());
  return log.data();
}

GLuint Compile(GLenum stage, std::string_view version, std::string_view defines, std::string_view source,
               std::string* error) {
  // The version line has to come first in GLSL ES. The default precisions follow it, so neither
  // the defines nor the source need to declare their own for floats and ints.
  const std::string text = "#version " + std::string(version) + "\n" + std::string(kPrecision) + std::string(defines) +
                           "\n" + std::string(source);
  GLuint shader = glCreateShader(stage);
  const char* ptr = text.c_str();
  glShaderSource(shader, 1, &ptr, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    if (error)
      *error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
               " stage: " + InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program) glDeleteProgram(program);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertex, std::string_view fragment, std::string* error,
                          std::string_view defines, std::string_view version) {
  std::string fault;
  GLuint vs = Compile(GL_VERTEX_SHADER, version, defines, vertex, &fault);
  // Skipped when the vertex stage failed, so `fault` still holds that stage's message.
  GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, version, defines, fragment, &fault) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (error) *error = "shader " + std::string(name) + ", " + fault;
    return false;
  }
  program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Only marks the shaders for deletion: they stay alive while attached and go with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    if (error)
      *error = "shader " + std::string(name) + ", link: " + InfoLog(program, glGetProgramiv, glGetProgramInfoLog);
    glDeleteProgram(program);
    // Keeps the destructor from deleting the same name again.
    program = 0;
    return false;
  }
  return true;
}

GLint ShaderProgram::Uniform(const char* name) {
  auto it = uniforms.find(name);
  if (it != uniforms.end()) return it->second;
  const GLint location = glGetUniformLocation(program, name);
  // A missing name is stored too, as -1, so it is not looked up again on each draw.
  uniforms.emplace(name, location);
  return location;
}

}  // namespace engine::gl
