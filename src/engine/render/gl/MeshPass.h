#pragma once
/// gl::MeshPass: instanced drawing of meshes, with a GPU copy of each mesh made on first use. Internal to the
/// GL device.

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/render/DeviceTypes.h"
#include "engine/render/gl/Handle.h"
#include "engine/render/gl/Program.h"

namespace sixages {
class Mesh;
}

namespace sixages::gl {

/// One draw call per batch: the instances' matrices and colours stream into one buffer that every mesh's
/// vertex array reads per instance.
class MeshPass {
public:
    MeshPass();

    /// Draws `instances` of `mesh` with the light and fog of `pass` into the bound target.
    void Draw(const CameraPass& pass, const std::shared_ptr<const Mesh>& mesh, bool unlit,
              std::span<const MeshInstance> instances);
    /// Draws `instances` of `mesh` flat in their colours and alpha only where the depth already drawn is
    /// nearer, writing no depth.
    void DrawSilhouettes(const CameraPass& pass, const std::shared_ptr<const Mesh>& mesh,
                         std::span<const MeshInstance> instances);
    /// Frees the GPU copies of meshes that no longer exist.
    void ReleaseUnused();

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        VertexArray vertexArray;
        Buffer vertices;
        Buffer indices;
        GLsizei indexCount = 0;
    };

    const GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    void DrawInstances(const GpuMesh& gpu, std::span<const MeshInstance> instances);

    Program program_;
    Buffer instances_;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    GLint viewProjection_;
    GLint lightDirection_;
    GLint lightColor_;
    GLint ambient_;
    GLint unlit_;
    GLint cameraPosition_;
    GLint fogColor_;
    GLint fogDensity_;
    Program silhouette_;
    GLint silhouetteViewProjection_;
    GLint silhouetteUnlit_;
};

}  // namespace sixages::gl
