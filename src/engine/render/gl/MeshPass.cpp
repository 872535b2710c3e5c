// Vertices are interleaved position + normal. The instance buffer is orphaned with glBufferData on every
// draw, so the driver never waits for the previous batch to finish reading it.
#include "engine/render/gl/MeshPass.h"

#include <cstddef>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gl/Shaders.h"

namespace sixages::gl {

namespace {

// These locations must match the layout qualifiers in kMeshVertexShader. The model matrix takes
// one location per column, 2 to 5, so the colour comes at 6.
constexpr GLuint kPosition = 0;
constexpr GLuint kNormal = 1;
constexpr GLuint kModelColumn0 = 2;
constexpr GLuint kColor = 6;

static_assert(sizeof(MeshInstance) == 20 * sizeof(float),
              "MeshInstance must be 16 matrix floats and 4 colour floats");

// Six floats per vertex, position first. Normals are read with the vertex's index, so the mesh
// needs a normal for each vertex.
std::vector<float> Interleave(const Mesh& mesh) {
    std::vector<float> data;
    data.reserve(mesh.Vertices().size() * 6);
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        const Vector3 p = mesh.Vertices()[i];
        const Vector3 n = mesh.Normals()[i];
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    return data;
}

// Records the instance layout into the bound vertex array, reading from the buffer bound to
// GL_ARRAY_BUFFER, so the caller binds both first. Column 2, for example, goes to location 4, 32
// bytes into the matrix.
void PointAtInstances() {
    constexpr int stride = sizeof(MeshInstance);
    for (GLuint column = 0; column < 4; ++column) {
        FloatAttribute(kModelColumn0 + column, 4, stride,
                       offsetof(MeshInstance, localToWorld) + column * 4 * sizeof(float), true);
    }
    FloatAttribute(kColor, 4, stride, offsetof(MeshInstance, color), true);
}

}  // namespace

// Members initialise in declaration order, so each program is linked before its uniforms are
// looked up. Both programs use the same vertex shader, hence the same attribute locations, which
// lets one vertex array per mesh serve both.
MeshPass::MeshPass()
    : program_(kMeshVertexShader, kMeshFragmentShader),
      instances_(Buffer::Make()),
      viewProjection_(program_.Uniform("uViewProjection")),
      lightDirection_(program_.Uniform("uLightDirection")),
      lightColor_(program_.Uniform("uLightColor")),
      ambient_(program_.Uniform("uAmbient")),
      unlit_(program_.Uniform("uUnlit")),
      cameraPosition_(program_.Uniform("uCameraPosition")),
      fogColor_(program_.Uniform("uFogColor")),
      fogDensity_(program_.Uniform("uFogDensity")),
      silhouette_(kMeshVertexShader, kSilhouetteFragmentShader),
      silhouetteViewProjection_(silhouette_.Uniform("uViewProjection")),
      silhouetteUnlit_(silhouette_.Uniform("uUnlit")) {}

// Returns the copy cached under the mesh's id, or builds it on first use. The copy keeps only a
// weak pointer, so the cache does not keep a mesh alive. The returned reference stays valid until
// ReleaseUnused erases the entry.
const MeshPass::GpuMesh& MeshPass::Upload(const std::shared_ptr<const Mesh>& mesh) {
    const auto found = meshes_.find(mesh->Id());
    if (found != meshes_.end()) {
        return found->second;
    }
    GpuMesh gpu{mesh, VertexArray::Make(), Buffer::Make(), Buffer::Make(),
                static_cast<GLsizei>(mesh->Indices().size())};
    glBindVertexArray(gpu.vertexArray.Get());
    const std::vector<float> vertices = Interleave(*mesh);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    FloatAttribute(kPosition, 3, 6 * sizeof(float), 0, false);
    FloatAttribute(kNormal, 3, 6 * sizeof(float), 3 * sizeof(float), false);
    // The element buffer binding is part of the vertex array's state, so this must happen while
    // that array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->Indices().size() * sizeof(std::uint32_t)),
                 mesh->Indices().data(), GL_STATIC_DRAW);
    // The attributes remember the buffer's name, not its contents, so they stay right when
    // DrawInstances later gives the same buffer new storage.
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Get());
    PointAtInstances();
    glBindVertexArray(0);
    return meshes_.emplace(mesh->Id(), std::move(gpu)).first->second;
}

void MeshPass::Draw(const CameraPass& pass, const std::shared_ptr<const Mesh>& mesh, bool unlit,
                    std::span<const MeshInstance> instances) {
    // Leaving before Upload means that a mesh without indices never gets a GPU copy.
    if (instances.empty() || mesh->Indices().empty()) {
        return;
    }
    const GpuMesh& gpu = Upload(mesh);
    program_.Use();
    const Lighting& lighting = pass.lighting;
    SetUniform(viewProjection_, pass.viewProjection);
    SetUniform(lightDirection_, lighting.lightDirection);
    SetUniform(lightColor_, lighting.lightColor);
    SetUniform(ambient_, lighting.ambientColor);
    SetUniform(unlit_, unlit ? 1 : 0);
    SetUniform(cameraPosition_, pass.position);
    SetUniform(fogColor_, lighting.fogColor);
    SetUniform(fogDensity_, lighting.fogDensity);
    glEnable(GL_DEPTH_TEST);
    DrawInstances(gpu, instances);
}

void MeshPass::DrawSilhouettes(const CameraPass& pass, const std::shared_ptr<const Mesh>& mesh,
                               std::span<const MeshInstance> instances) {
    if (instances.empty() || mesh->Indices().empty()) {
        return;
    }
    const GpuMesh& gpu = Upload(mesh);
    silhouette_.Use();
    SetUniform(silhouetteViewProjection_, pass.viewProjection);
    // Unlit colour reads neither the lights nor the camera position, so this program's other
    // uniforms can stay unset.
    SetUniform(silhouetteUnlit_, 1);
    glEnable(GL_DEPTH_TEST);
    // Passes only fragments farther than the stored depth: over a stored 0.4, a fragment at 0.6 is
    // drawn and one at 0.3 is not.
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colour is blended by the instance's alpha, while the factors zero and one leave the target's
    // own alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    DrawInstances(gpu, instances);
    // Draw sets none of these three states itself, so they must be put back or later meshes would
    // blend and test depth the wrong way round.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

void MeshPass::DrawInstances(const GpuMesh& gpu, std::span<const MeshInstance> instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(),
                 GL_STREAM_DRAW);
    // Fronts run clockwise on screen too: the left-handed projection mirrors nothing.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glBindVertexArray(gpu.vertexArray.Get());
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
}

void MeshPass::ReleaseUnused() {
    // Erasing an entry destroys its handles, which delete the GL objects, so the context must
    // still be current.
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace sixages::gl
