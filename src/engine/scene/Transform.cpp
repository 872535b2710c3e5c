// The local-to-world matrix is cached and marked dirty, with the whole subtree, by every change of local
// values or parent; world rotation is composed along the parent chain, which keeps it a pure rotation
// whatever the scales. Keeping the world placement across a re-parent reads the world values first and
// writes them back relative to the new parent.
#include "engine/scene/Transform.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/scene/SceneObject.h"

namespace sixages {
namespace {

// Component-wise a / b, keeping a where b is 0 (a zero-scaled parent cannot be undone).
Vector3 DivideScale(Vector3 a, Vector3 b) {
    const auto divide = [](float x, float y) { return y != 0.0f ? x / y : x; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    MarkDirty();
}

Vector3 Transform::LocalEulerAngles() const {
    return localRotation_.EulerAngles();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::Position() const {
    return LocalToWorldMatrix().MultiplyPoint(Vector3::Zero());
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    // The parent's full matrix is inverted, so its scale counts too: under an unrotated parent at
    // x = 10 with scale 2, world x = 16 becomes local x = (16 - 10) / 2 = 3.
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    // Not cached: each call climbs to the root. The parent's rotation stands on the left, so the
    // local one applies first.
    return parent != nullptr ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // World is parent * local, so local is inverse(parent) * world; the factors cannot be swapped.
    SetLocalRotation(parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::EulerAngles() const {
    return Rotation().EulerAngles();
}

void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::LossyScale() const {
    // Undoing the world rotation leaves the scale on the diagonal.
    const Matrix4x4 scaled =
        Matrix4x4::TRS(Vector3::Zero(), Quaternion::Inverse(Rotation()), Vector3::One()) *
        LocalToWorldMatrix();
    // Any skew sits off the diagonal and is dropped here.
    return {scaled.At(0, 0), scaled.At(1, 1), scaled.At(2, 2)};
}

Vector3 Transform::Forward() const {
    return Rotation() * Vector3::Forward();
}

Vector3 Transform::Right() const {
    return Rotation() * Vector3::Right();
}

Vector3 Transform::Up() const {
    return Rotation() * Vector3::Up();
}

void Transform::LookAt(Vector3 point, Vector3 worldUp) {
    const Vector3 direction = point - Position();
    // A direction that normalizes to zero gives no heading, so the rotation is left as it is.
    if (direction.Normalized() == Vector3::Zero()) {
        return;
    }
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Transform* Transform::Parent() const {
    SceneObject* parent = GetSceneObject().parent_;
    // The hierarchy is kept only in the scene objects; a transform stores no parent link that
    // could fall out of step.
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // Setting the same parent again also leaves the sibling order alone.
    if (parent == Parent()) {
        return;
    }
    SceneObject* parentObject = parent != nullptr ? &parent->GetSceneObject() : nullptr;
    if (!keepWorld) {
        GetSceneObject().SetParent(parentObject);
        return;
    }
    // All three depend on the parent chain, so they must be read before the move. If the move
    // throws for a cycle, nothing has been written yet.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    GetSceneObject().SetParent(parentObject);
    // A world scale of 6 under a parent with world scale 2 becomes a local scale of 3. Without a
    // parent the world values are the local ones.
    SetLocalScale(parent != nullptr ? DivideScale(scale, parent->LossyScale()) : scale);
    SetRotation(rotation);
    SetPosition(position);
}

int Transform::ChildCount() const {
    return static_cast<int>(GetSceneObject().children_.size());
}

Transform& Transform::GetChild(int index) const {
    // Negative values are refused before the cast below, which would turn them into huge unsigned
    // indices.
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range("Transform child index out of range");
    }
    return GetSceneObject().children_[static_cast<std::size_t>(index)]->GetTransform();
}

int Transform::GetSiblingIndex() const {
    return GetSceneObject().SiblingIndex();
}

void Transform::SetSiblingIndex(int index) {
    GetSceneObject().SetSiblingIndex(index);
}

void Transform::SetAsLastSibling() {
    // The largest int is clamped to the last place by SceneObject::SetSiblingIndex, so no count is
    // needed here.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    // Recomputed only when read after a change. Asking the parent for its matrix cleans every
    // dirty ancestor first, so a clean transform never sits under a dirty one; MarkDirty relies on
    // that.
    if (dirty_) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        const Transform* parent = Parent();
        localToWorld_ = parent != nullptr ? parent->LocalToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return localToWorld_;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    // Only the forward matrix is cached; the inverse is worked out on every call, so converting
    // many points is cheaper with one matrix kept by the caller.
    return LocalToWorldMatrix().Inverse();
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return LocalToWorldMatrix().MultiplyPoint(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return WorldToLocalMatrix().MultiplyPoint(point);
}

Vector3 Transform::TransformDirection(Vector3 direction) const {
    return Rotation() * direction;
}

void Transform::MarkDirty() {
    // Sets the flag and tests its old value in one step. An already dirty transform has only dirty
    // descendants, so several changes between two reads walk the subtree once. Clearing the flag
    // anywhere but in LocalToWorldMatrix could leave stale matrices below.
    if (std::exchange(dirty_, true)) {
        return;
    }
    for (const auto& child : GetSceneObject().children_) {
        child->GetTransform().MarkDirty();
    }
}

}  // namespace sixages
