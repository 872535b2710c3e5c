// Moving a tile from tile-local space to its cell shifts its vertices, detail vertices and bounds along x
// and z; the bounding-volume tree is stored relative to the tile's lower bound and so moves with it. The
// offsets of those arrays follow the tile data layout of Detour's format (each array 4-byte aligned, in
// the order header, vertices, polygons, links, detail meshes, detail vertices), checked by the format's
// magic and version. Our builds make no off-mesh connections, so nothing else holds positions.
//
// Tiles are added in cell order, so equal builds give equal meshes down to the polygon references.
#include "engine/nav/internal/NavMeshData.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

namespace sixages::nav {
namespace {

struct DetourFree {
    void operator()(unsigned char* data) const { dtFree(data); }
};

constexpr int Align4(int size) {
    return (size + 3) & ~3;
}

void Shift(float* xyz, int count, Vector3 offset) {
    for (int i = 0; i < count; ++i) {
        xyz[3 * i] += offset.x;
        xyz[3 * i + 2] += offset.z;
    }
}

// Writes the cell and world placement into a copy of local tile data.
void PlaceAt(unsigned char* data, TileCoord coord, Vector3 corner) {
    auto* header = reinterpret_cast<dtMeshHeader*>(data);
    if (header->magic != DT_NAVMESH_MAGIC || header->version != DT_NAVMESH_VERSION ||
        header->offMeshConCount != 0) {
        throw std::runtime_error("Navigation tile data is not in the expected Detour format");
    }
    header->x = coord.x;
    header->y = coord.z;
    Shift(header->bmin, 1, corner);
    Shift(header->bmax, 1, corner);
    const int vertsAt = Align4(sizeof(dtMeshHeader));
    const int detailVertsAt = vertsAt + Align4(static_cast<int>(sizeof(float)) * 3 * header->vertCount) +
                              Align4(static_cast<int>(sizeof(dtPoly)) * header->polyCount) +
                              Align4(static_cast<int>(sizeof(dtLink)) * header->maxLinkCount) +
                              Align4(static_cast<int>(sizeof(dtPolyDetail)) * header->detailMeshCount);
    Shift(reinterpret_cast<float*>(data + vertsAt), header->vertCount, corner);
    Shift(reinterpret_cast<float*>(data + detailVertsAt), header->detailVertCount, corner);
}

unsigned NextPowerOfTwo(unsigned value) {
    unsigned power = 1;
    while (power < value) {
        power <<= 1;
    }
    return power;
}

int MostPolys(const std::vector<PlacedTile>& tiles) {
    int most = 1;
    for (const PlacedTile& tile : tiles) {
        if (!tile.blob->empty()) {
            most = std::max(most, reinterpret_cast<const dtMeshHeader*>(tile.blob->data())->polyCount);
        }
    }
    return most;
}

}  // namespace

void NavMeshData::MeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

NavMeshData::NavMeshData(const std::vector<PlacedTile>& tiles, const NavSettings& settings)
    : mesh_(dtAllocNavMesh()), settings_(settings) {
    const TileGrid grid(settings);
    dtNavMeshParams params{};
    params.orig[0] = grid.origin;
    params.orig[2] = grid.origin;
    params.tileWidth = grid.tileSize;
    params.tileHeight = grid.tileSize;
    params.maxTiles =
        static_cast<int>(NextPowerOfTwo(static_cast<unsigned>(std::max<std::size_t>(tiles.size(), 1))));
    params.maxPolys = static_cast<int>(NextPowerOfTwo(static_cast<unsigned>(MostPolys(tiles))));
    if (!mesh_ || dtStatusFailed(mesh_->init(&params))) {
        throw std::runtime_error("Navigation mesh could not be set up for " + std::to_string(tiles.size()) +
                                 " tiles");
    }
    for (const PlacedTile& tile : tiles) {
        if (tile.blob->empty()) {
            continue;
        }
        const int size = static_cast<int>(tile.blob->size());
        std::unique_ptr<unsigned char, DetourFree> data(
            static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM)));
        if (!data) {
            throw std::runtime_error("Navigation tile could not be added to the mesh");
        }
        std::memcpy(data.get(), tile.blob->data(), tile.blob->size());
        PlaceAt(data.get(), tile.coord, grid.Corner(tile.coord));
        if (dtStatusFailed(mesh_->addTile(data.get(), size, DT_TILE_FREE_DATA, 0, nullptr))) {
            throw std::runtime_error("Navigation tile could not be added to the mesh");
        }
        data.release();  // the mesh frees it now
    }
}

NavMeshData::~NavMeshData() = default;

}  // namespace sixages::nav
