#pragma once
/// NavSettings: how a navigation surface builds its mesh (agent size, voxel grid, tile grid, what it
/// collects) and how agents are placed on it; read from assets/config/navigation.json.

#include <filesystem>

#include "engine/core/Vector3.h"

namespace sixages {

/// Build and placement settings of one NavMeshSurface. The ground tiles are centred on the world origin:
/// ground tile (i, j) covers x in [(i - 1/2) T, (i + 1/2) T] and z likewise, with T = tileSize; each is
/// split into tileSplit x tileSplit navigation tiles.
struct NavSettings {
    /// Radius of the agents the mesh is built for; walls keep this far from the mesh. [Units: world]
    /// [Limit: > 0]
    float agentRadius = 0.5f;
    /// Height of the agents; lower overhangs block. [Units: world] [Limit: > 0]
    float agentHeight = 2.0f;
    /// Highest step an agent climbs. [Units: world] [Limit: >= 0]
    float agentMaxClimb = 0.4f;
    /// Steepest walkable slope. [Units: degrees] [Limit: 0..90, exclusive of 90]
    float agentMaxSlope = 45.0f;
    /// Width of a voxel of the build. [Units: world] [Limit: > 0]
    float cellSize = 0.25f;
    /// Height of a voxel of the build. [Units: world] [Limit: > 0]
    float cellHeight = 0.2f;
    /// Side of a ground tile. [Units: world] [Limit: a whole number of cells, 8 to 1000 of them]
    float tileSize = 20.0f;
    /// Navigation tiles along each side of a ground tile: smaller tiles build faster, and more of them hold
    /// the same content, so a rebuild after a step builds less. [Limit: 1 to 8, splitting tileSize into
    /// whole numbers of cells, 8 or more]
    int tileSplit = 2;
    /// Scene-object layers whose geometry sources are collected, bit i for layer i.
    unsigned collectLayers = ~0u;
    /// Whether sources that mark themselves (INavGeometrySource::NavMarked) count whatever their layer.
    bool collectMarked = true;
    /// Half size of the box in which agents are placed onto the mesh and destinations resolved onto it.
    /// [Units: world] [Limit: > 0 per axis]
    Vector3 queryExtents = {3.0f, 6.0f, 3.0f};
    /// Most agents the crowd moves at once; further agents are not on the mesh. [Limit: 1..1000]
    int maxAgents = 128;
    /// Most built tiles kept for reuse; the least recently used go first. [Limit: 0..65536]
    int tileCacheCapacity = 256;

    /// Throws std::invalid_argument "Invalid navigation settings: <field>: <limit>" for the first field
    /// outside its limit.
    void Validate() const;
};

/// The settings in the JSON file `file`, which must give every field (collectLayers as a list of layer
/// numbers, queryExtents as [x, y, z]) and nothing else; throws std::runtime_error "<file>: <pointer>:
/// <what is wrong>".
NavSettings LoadNavSettings(const std::filesystem::path& file);

}  // namespace sixages
