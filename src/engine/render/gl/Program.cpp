/*
 * Builds shader programs from GLSL text and feeds them uniforms and vertex attributes. The
 * constructor compiles both stages, each with the platform's header in front, then links them and
 * throws with the driver's log on failure. The setters act on whichever program is current, so Use
 * must come before them, and FloatAttribute works on the bound vertex array and array buffer.
 */
#include "engine/render/gl/Program.h"

#include <stdexcept>
#include <string>

namespace sixages::gl {

namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating null and is 0 when there is no log; one character
    // is kept even then.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log;
}

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const char* const parts[] = {ShaderHeader(), source};
    // Null lengths tell GL that both strings end in a null.
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = ShaderLog(shader);
        glDeleteShader(shader);
        throw std::runtime_error("Cannot compile a shader: " + log);
    }
    return shader;
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource) : id_(glCreateProgram()) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    // Attached shaders are only marked for deletion here and go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        // A constructor that throws never reaches the destructor, so the program is deleted here,
        // after its log is read.
        glDeleteProgram(id_);
        throw std::runtime_error(std::string("Cannot link a shader program: ") + log);
    }
}

Program::~Program() {
    glDeleteProgram(id_);
}

void SetUniform(GLint location, const Matrix4x4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, value.m);
}

void SetUniform(GLint location, Vector2 value) {
    glUniform2f(location, value.x, value.y);
}

void SetUniform(GLint location, Vector3 value) {
    glUniform3f(location, value.x, value.y, value.z);
}

void SetUniform(GLint location, Color value) {
    glUniform4f(location, value.r, value.g, value.b, value.a);
}

void SetUniform(GLint location, float value) {
    glUniform1f(location, value);
}

void SetUniform(GLint location, int value) {
    glUniform1i(location, value);
}

void FloatAttribute(GLuint location, int components, int stride, std::size_t offset, bool perInstance) {
    glEnableVertexAttribArray(location);
    // With an array buffer bound, GL takes this pointer as a byte offset into it.
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

}  // namespace sixages::gl
