/*
 * Turns two shader sources into a linked program and remembers where its uniforms are. Build
 * passes each stage through Compile, where 0 means failure, then links; the reason for a failure
 * goes to `error`, which must not be null. Use and Uniform are meant for after a successful Build.
 */
#include "engine/render/gl/gl_program.h"

#include <vector>

namespace engine::gl {
namespace {

GLuint Compile(GLenum kind, std::string_view source, std::string* error) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.data();
  // A string_view need not end in a zero byte, so the length goes along.
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint logLength = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
    // The extra zeroed byte keeps the text terminated even when the driver reports a log length of
    // 0.
    std::vector<char> log(static_cast<size_t>(logLength) + 1);
    glGetShaderInfoLog(shader, logLength, nullptr, log.data());
    *error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

Program::~Program() {
  if (program) glDeleteProgram(program);
}

bool Program::Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                    std::string* error) {
  std::string why;
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, &why);
  // Skipped when the vertex stage failed, so `why` keeps the first error.
  GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentSource, &why) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    *error = std::string(name) + ": " + why;
    return false;
  }
  program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked here; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint logLength = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &logLength);
    std::vector<char> log(static_cast<size_t>(logLength) + 1);
    glGetProgramInfoLog(program, logLength, nullptr, log.data());
    *error = std::string(name) + ": link: " + log.data();
    glDeleteProgram(program);
    program = 0;
    return false;
  }
  return true;
}

GLint Program::Uniform(const char* name) {
  auto it = uniforms.find(name);
  if (it != uniforms.end()) return it->second;
  const GLint location = glGetUniformLocation(program, name);
  // A location of -1 is kept too, so an absent name is looked up once.
  uniforms.emplace(name, location);
  return location;
}

}  // namespace engine::gl
