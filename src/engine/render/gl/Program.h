#pragma once
/// gl::Program: a linked vertex + fragment shader program, its uniform setters and the vertex attribute
/// pointers that feed it. Internal to the GL device.

#include <cstddef>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/gl/GlApi.h"

namespace sixages::gl {

/// Compiled and linked at construction; std::runtime_error with the driver's log when that fails.
class Program {
public:
    Program(const char* vertexSource, const char* fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Makes it the current program.
    void Use() const { glUseProgram(id_); }
    /// Location of uniform `name`, -1 when the shader does not use it.
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_;
};

/// Uniform setters for the current program.
void SetUniform(GLint location, const Matrix4x4& value);
void SetUniform(GLint location, Vector2 value);
void SetUniform(GLint location, Vector3 value);
void SetUniform(GLint location, Color value);
void SetUniform(GLint location, float value);
void SetUniform(GLint location, int value);

/// Points float attribute `location` at `components` floats, `offset` bytes into each `stride`-byte element
/// of the bound array buffer; `perInstance` steps it once per instance instead of once per vertex.
void FloatAttribute(GLuint location, int components, int stride, std::size_t offset, bool perInstance);

}  // namespace sixages::gl
