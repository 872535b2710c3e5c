/*
 * Each query asks the main navigation world for its live mesh query at the moment of the call, so
 * a rebuilt mesh is seen by the next call. A null query means no live mesh and gives an empty
 * result.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/internal/NavWorldImpl.h"

namespace sixages {

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float maxDistance, int areaMask) {
    const nav::MeshQuery* query = NavWorld::MainImpl().LiveQuery();
    return query != nullptr ? query->Nearest(point, maxDistance, areaMask) : std::nullopt;
}

std::vector<Vector3> NavMesh::CalculatePath(Vector3 start, Vector3 end) {
    const nav::MeshQuery* query = NavWorld::MainImpl().LiveQuery();
    return query != nullptr ? query->FindPath(start, end) : std::vector<Vector3>{};
}

NavMeshTriangulation NavMesh::CalculateTriangulation() {
    const nav::MeshQuery* query = NavWorld::MainImpl().LiveQuery();
    return query != nullptr ? query->Triangulate() : NavMeshTriangulation{};
}

}  // namespace sixages
