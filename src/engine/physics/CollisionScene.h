#pragma once
/// CollisionScene: the Bullet collision world under PhysicsWorld, kept behind our own types: volumes in a
/// dynamic-tree broadphase and the pairs of them that overlap. Used by PhysicsWorld only.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/ColliderShape.h"

namespace sixages {

class Collider;

/// Holds one volume per collider that takes part; no dynamics. Main thread only.
class CollisionScene {
public:
    /// A collider's volume in the scene; made by Add, freed by Remove or with the scene.
    class Volume;
    /// Whether two colliders' volumes may overlap at all; asked when a pair first comes near.
    using PairFilter = std::function<bool(const Collider&, const Collider&)>;

    /// An empty scene that asks `filter` about each new pair.
    explicit CollisionScene(PairFilter filter);
    ~CollisionScene();
    CollisionScene(const CollisionScene&) = delete;
    CollisionScene& operator=(const CollisionScene&) = delete;

    /// Puts a volume for `owner` in the scene, placed as `shape`.
    Volume& Add(Collider& owner, const ColliderShape& shape);
    /// Moves or reshapes `volume` to `shape`.
    void Place(Volume& volume, const ColliderShape& shape);
    /// Forgets the pairs of `volume`, so that the filter is asked about them anew.
    void Refilter(Volume& volume);
    /// Takes `volume` out of the scene and frees it.
    void Remove(Volume& volume);
    /// The shape `volume` was last placed as.
    static const ColliderShape& PlacedShape(const Volume& volume);
    /// The owners of every two volumes that overlap now (touching counts), each pair once.
    std::vector<std::pair<Collider*, Collider*>> OverlappingPairs();

private:
    struct Bullet;
    std::unique_ptr<Bullet> bullet_;
};

}  // namespace sixages
