// Bullet's collision world with a dynamic-tree broadphase and no dynamics. A volume's pairs are found by
// the broadphase when it joins or moves; volumes that stop moving sink into the broadphase's tree of
// resting proxies by themselves, so only what moved costs anything. Each step then tests every candidate
// pair afresh with GJK: the dispatcher's persistent manifolds would keep a contact point for a while after
// the volumes have slid apart (a trigger must not report a touch that is gone), and its algorithms compute
// penetration depths that triggers never use. The pair filter sits in the pair cache, so rejected pairs
// are never stored or tested.
// Rotations are handed over as the rotated axes of our own Quaternion, so Bullet never depends on which
// way round we write our quaternions.
#include "engine/physics/CollisionScene.h"

#include <btBulletCollisionCommon.h>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>

namespace sixages {
namespace {

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

btTransform PlacementOf(const ColliderShape& shape) {
    const Vector3 x = shape.rotation * Vector3::Right();
    const Vector3 y = shape.rotation * Vector3::Up();
    const Vector3 z = shape.rotation * Vector3::Forward();
    const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    return btTransform(basis, ToBullet(shape.center));
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape) {
    switch (shape.kind) {
        case ColliderKind::Sphere:
            return std::make_unique<btSphereShape>(shape.radius);
        case ColliderKind::Capsule:
            // Bullet measures a capsule between the centres of its caps.
            return std::make_unique<btCapsuleShape>(shape.radius, shape.height - 2.0f * shape.radius);
        case ColliderKind::Box:
            break;
    }
    return std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
}

bool SameVolume(const ColliderShape& a, const ColliderShape& b) {
    return a.kind == b.kind && a.halfExtents == b.halfExtents && a.radius == b.radius && a.height == b.height;
}

Collider& OwnerOf(const btCollisionObject& object) {
    return *static_cast<Collider*>(object.getUserPointer());
}

Collider& OwnerOf(const btBroadphaseProxy& proxy) {
    return OwnerOf(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

class FilterCallback final : public btOverlapFilterCallback {
public:
    explicit FilterCallback(CollisionScene::PairFilter filter) : filter_(std::move(filter)) {}

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return filter_(OwnerOf(*a), OwnerOf(*b));
    }

private:
    CollisionScene::PairFilter filter_;
};

// Overlap of two volumes, touching included. Bullet's convex shapes are a core (a box shrunk by its margin,
// a capsule's axis, a sphere's centre) grown by a margin, so GJK on the cores tells overlap from the
// distance alone; penetration depth (EPA), which triggers do not need, is never computed.
bool Overlap(const btCollisionObject& a, const btCollisionObject& b) {
    const auto* shapeA = static_cast<const btConvexShape*>(a.getCollisionShape());
    const auto* shapeB = static_cast<const btConvexShape*>(b.getCollisionShape());
    const btTransform& placeA = a.getWorldTransform();
    const btTransform& placeB = b.getWorldTransform();
    btGjkEpaSolver2::sResults result;
    // GJK reports cores that overlap (or that it cannot tell apart from touching) as a failure.
    return !btGjkEpaSolver2::Distance(shapeA, placeA, shapeB, placeB, placeB.getOrigin() - placeA.getOrigin(),
                                      result) ||
           result.distance <= shapeA->getMargin() + shapeB->getMargin();
}

}  // namespace

class CollisionScene::Volume final : public btCollisionObject {
public:
    std::unique_ptr<btCollisionShape> shape;
    ColliderShape placed;
};

struct CollisionScene::Bullet {
    explicit Bullet(PairFilter pairFilter) : filter(std::move(pairFilter)) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    }

    FilterCallback filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

CollisionScene::CollisionScene(PairFilter filter) : bullet_(std::make_unique<Bullet>(std::move(filter))) {}

CollisionScene::~CollisionScene() {
    while (bullet_->world.getNumCollisionObjects() > 0) {
        Remove(static_cast<Volume&>(*bullet_->world.getCollisionObjectArray()[0]));
    }
}

CollisionScene::Volume& CollisionScene::Add(Collider& owner, const ColliderShape& shape) {
    auto* volume = new Volume();
    volume->setUserPointer(&owner);
    volume->shape = MakeShape(shape);
    volume->placed = shape;
    volume->setCollisionShape(volume->shape.get());
    volume->setWorldTransform(PlacementOf(shape));
    bullet_->world.addCollisionObject(volume);
    return *volume;
}

void CollisionScene::Place(Volume& volume, const ColliderShape& shape) {
    if (!SameVolume(volume.placed, shape)) {
        auto reshaped = MakeShape(shape);
        volume.setCollisionShape(reshaped.get());
        volume.shape = std::move(reshaped);
    }
    volume.placed = shape;
    volume.setWorldTransform(PlacementOf(shape));
    bullet_->world.updateSingleAabb(&volume);
}

void CollisionScene::Refilter(Volume& volume) {
    bullet_->world.removeCollisionObject(&volume);
    bullet_->world.addCollisionObject(&volume);
}

void CollisionScene::Remove(Volume& volume) {
    bullet_->world.removeCollisionObject(&volume);
    delete &volume;
}

const ColliderShape& CollisionScene::PlacedShape(const Volume& volume) {
    return volume.placed;
}

std::vector<std::pair<Collider*, Collider*>> CollisionScene::OverlappingPairs() {
    btCollisionWorld& world = bullet_->world;
    world.computeOverlappingPairs();
    std::vector<std::pair<Collider*, Collider*>> overlapping;
    const btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphaseProxy& a = *pairs[i].m_pProxy0;
        const btBroadphaseProxy& b = *pairs[i].m_pProxy1;
        // The broadphase drops pairs whose boxes have parted only a few at a time.
        if (!TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax)) {
            continue;
        }
        const auto& objectA = *static_cast<const btCollisionObject*>(a.m_clientObject);
        const auto& objectB = *static_cast<const btCollisionObject*>(b.m_clientObject);
        if (Overlap(objectA, objectB)) {
            overlapping.emplace_back(&OwnerOf(objectA), &OwnerOf(objectB));
        }
    }
    return overlapping;
}

}  // namespace sixages
