#pragma once
/// gl::Handle: owning wrappers of OpenGL object names (buffers, vertex arrays, textures, framebuffers), freed
/// when they go. Internal to the GL device.

#include <utility>

#include "engine/render/gl/GlApi.h"

namespace sixages::gl {

/// The shape shared by glGenBuffers, glGenTextures and the other name makers.
using GenerateNames = void (*)(GLsizei, GLuint*);
/// The shape shared by glDeleteBuffers, glDeleteTextures and the other name deleters.
using DeleteNames = void (*)(GLsizei, const GLuint*);

/// One OpenGL object name, made by `Generate` and deleted by `Delete`. Movable, not copyable.
template <GenerateNames Generate, DeleteNames Delete>
class Handle {
public:
    /// An empty handle (name 0).
    Handle() = default;
    ~Handle() { Reset(); }
    Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            Reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    /// A handle owning a new name.
    static Handle Make() {
        Handle handle;
        Generate(1, &handle.id_);
        return handle;
    }
    /// The name, 0 when empty.
    GLuint Get() const { return id_; }

private:
    void Reset() {
        if (id_ != 0) {
            Delete(1, &id_);
            id_ = 0;
        }
    }
    GLuint id_ = 0;
};

// The GL entry points are wrapped in functions of our own: epoxy's are pointers resolved on first use and
// the browser's are plain functions, and a template argument must be a constant either way.
inline void GenBuffers(GLsizei count, GLuint* ids) {
    glGenBuffers(count, ids);
}
inline void DeleteBuffers(GLsizei count, const GLuint* ids) {
    glDeleteBuffers(count, ids);
}
inline void GenVertexArrays(GLsizei count, GLuint* ids) {
    glGenVertexArrays(count, ids);
}
inline void DeleteVertexArrays(GLsizei count, const GLuint* ids) {
    glDeleteVertexArrays(count, ids);
}
inline void GenTextures(GLsizei count, GLuint* ids) {
    glGenTextures(count, ids);
}
inline void DeleteTextures(GLsizei count, const GLuint* ids) {
    glDeleteTextures(count, ids);
}
inline void GenFramebuffers(GLsizei count, GLuint* ids) {
    glGenFramebuffers(count, ids);
}
inline void DeleteFramebuffers(GLsizei count, const GLuint* ids) {
    glDeleteFramebuffers(count, ids);
}
inline void GenRenderbuffers(GLsizei count, GLuint* ids) {
    glGenRenderbuffers(count, ids);
}
inline void DeleteRenderbuffers(GLsizei count, const GLuint* ids) {
    glDeleteRenderbuffers(count, ids);
}

/// Buffer objects (vertices, indices, instances).
using Buffer = Handle<&GenBuffers, &DeleteBuffers>;
/// Vertex array objects.
using VertexArray = Handle<&GenVertexArrays, &DeleteVertexArrays>;
/// Textures.
using Texture = Handle<&GenTextures, &DeleteTextures>;
/// Framebuffer objects.
using Framebuffer = Handle<&GenFramebuffers, &DeleteFramebuffers>;
/// Renderbuffers.
using Renderbuffer = Handle<&GenRenderbuffers, &DeleteRenderbuffers>;

}  // namespace sixages::gl
