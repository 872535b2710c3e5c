#pragma once
/// NavTestScene: a scene with an environment object carrying a NavMeshSurface, and helpers that lay out
/// 20 x 20 ground tiles with obstacles under it, as the game's tiles are.

#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavBox.h"
#include "engine/nav/NavGround.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages::test {

inline constexpr float kTileSize = 20.0f;

/// The environment of one level: the surface and the tiles under it.
struct NavTestScene {
    Scene scene{"nav"};
    SceneObject& environment = scene.CreateObject("Environment");
    NavMeshSurface& surface = environment.AddComponent<NavMeshSurface>();

    /// A ground tile of kTileSize at cell (x, z), under the environment.
    SceneObject& AddTile(int x, int z) {
        SceneObject& tile = environment.CreateChild("Tile " + std::to_string(x) + "," + std::to_string(z));
        tile.GetTransform().SetPosition(
            {kTileSize * static_cast<float>(x), 0.0f, kTileSize * static_cast<float>(z)});
        tile.AddComponent<NavGround>().SetSize(kTileSize, kTileSize);
        return tile;
    }

    /// A box standing on the ground of `parent`, its footprint centred at local (x, z), turned by `yaw`.
    static SceneObject& AddBox(SceneObject& parent, float x, float z, Vector3 size, float yaw = 0.0f) {
        return AddPlacedBox(parent, {x, size.y * 0.5f, z}, size, {0.0f, yaw, 0.0f});
    }

    /// A box centred at local `center` and turned by the Euler angles `degrees`; half sunk, a ramp.
    static SceneObject& AddPlacedBox(SceneObject& parent, Vector3 center, Vector3 size, Vector3 degrees) {
        SceneObject& box = parent.CreateChild("Box");
        box.GetTransform().SetLocalPosition(center);
        box.GetTransform().SetLocalRotation(Quaternion::Euler(degrees));
        box.AddComponent<NavBox>().SetSize(size);
        return box;
    }

    /// The 60 x 60 ground of cells -1..1 with a few obstacles, among them a wall across x = 0.
    void AddObstacleGround() {
        for (int x = -1; x <= 1; ++x) {
            for (int z = -1; z <= 1; ++z) {
                AddTile(x, z);
            }
        }
        AddBox(environment, 0.0f, 0.0f, {1.0f, 2.0f, 16.0f});
        AddBox(environment, 5.0f, 5.0f, {2.0f, 2.0f, 2.0f});
        AddBox(environment, -8.0f, -6.0f, {3.0f, 1.5f, 1.0f}, 30.0f);
        AddBox(environment, 14.0f, -12.0f, {2.0f, 3.0f, 2.0f}, 45.0f);
    }
};

}  // namespace sixages::test
