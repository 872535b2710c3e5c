#pragma once
/// gl::Handle: owning wrappers of OpenGL object names (buffers, vertex arrays, textures, framebuffers), freed
/// when they go. Internal to the GL device.

#include <utility>

#include <epoxy/gl.h>

namespace sixages::gl {

/// The shape shared by glGenBuffers, glGenTextures and the other name makers.
using GenerateNames = void (*)(GLsizei, GLuint*);
/// The shape shared by glDeleteBuffers, glDeleteTextures and the other name deleters.
using DeleteNames = void (*)(GLsizei, const GLuint*);

/// One OpenGL object name, made by `*Generate` and deleted by `*Delete` (epoxy's function pointers, read at
/// call time since epoxy resolves them on first use). Movable, not copyable.
template <GenerateNames* Generate, DeleteNames* Delete>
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
        (*Generate)(1, &handle.id_);
        return handle;
    }
    /// The name, 0 when empty.
    GLuint Get() const { return id_; }

private:
    void Reset() {
        if (id_ != 0) {
            (*Delete)(1, &id_);
            id_ = 0;
        }
    }
    GLuint id_ = 0;
};

/// Buffer objects (vertices, indices, instances).
using Buffer = Handle<&epoxy_glGenBuffers, &epoxy_glDeleteBuffers>;
/// Vertex array objects.
using VertexArray = Handle<&epoxy_glGenVertexArrays, &epoxy_glDeleteVertexArrays>;
/// Textures.
using Texture = Handle<&epoxy_glGenTextures, &epoxy_glDeleteTextures>;
/// Framebuffer objects.
using Framebuffer = Handle<&epoxy_glGenFramebuffers, &epoxy_glDeleteFramebuffers>;
/// Renderbuffers.
using Renderbuffer = Handle<&epoxy_glGenRenderbuffers, &epoxy_glDeleteRenderbuffers>;

}  // namespace sixages::gl
