#pragma once
/// Transform: where a scene object is (position, rotation and scale relative to its parent) and where it
/// hangs in the hierarchy (parent, children, sibling order).

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace sixages {

/// One per scene object, made with it. Local values are relative to the parent, world values to the
/// scene; a root's local values are its world values. Left-handed, Y up, +Z forward; angles in degrees.
class Transform final : public Component {
public:
    /// Position relative to the parent. [Units: world]
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    /// Rotation relative to the parent.
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    /// Scale relative to the parent.
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    /// LocalRotation as Euler angles, each in [0, 360). [Units: degrees]
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    /// Position in the scene. [Units: world]
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    /// Rotation in the scene.
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    /// Rotation as Euler angles, each in [0, 360). [Units: degrees]
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    /// Scale in the scene; exact unless a rotated child of a non-uniformly scaled parent is skewed.
    Vector3 LossyScale() const;

    /// The object's +Z in the scene, unit length.
    Vector3 Forward() const;
    /// The object's +X in the scene, unit length.
    Vector3 Right() const;
    /// The object's +Y in the scene, unit length.
    Vector3 Up() const;
    /// Turns the object so that its +Z points at `point` and its +Y is as close to `worldUp` as possible;
    /// nothing when `point` is the object's position.
    void LookAt(Vector3 point, Vector3 worldUp = Vector3::Up());

    /// The parent, or null for a root.
    Transform* Parent() const;
    /// Hangs the object under `parent` (null: a root of its scene), last among the new siblings. With
    /// `keepWorld` the world position, rotation and scale stay; without, the local ones. An object moved
    /// under a parent in another scene moves to that scene. std::invalid_argument for itself or a
    /// descendant.
    void SetParent(Transform* parent, bool keepWorld = true);
    /// Number of children.
    int ChildCount() const;
    /// The child at `index` in sibling order; std::out_of_range outside 0..ChildCount()-1.
    Transform& GetChild(int index) const;
    /// Place among the siblings (children of the parent, or roots of the scene), 0 first.
    int GetSiblingIndex() const;
    /// Moves the object to place `index` among its siblings. [Range: clamped to 0..count-1]
    void SetSiblingIndex(int index);
    /// Moves the object to the last place among its siblings.
    void SetAsLastSibling();

    /// Local space to scene space.
    Matrix4x4 LocalToWorldMatrix() const;
    /// Scene space to local space.
    Matrix4x4 WorldToLocalMatrix() const;
    /// `point` in local space turned into scene space, scale included.
    Vector3 TransformPoint(Vector3 point) const;
    /// `point` in scene space turned into local space.
    Vector3 InverseTransformPoint(Vector3 point) const;
    /// `direction` in local space turned into scene space; rotation only, so the length is kept.
    Vector3 TransformDirection(Vector3 direction) const;

private:
    friend class SceneObject;

    Transform() = default;
    void MarkDirty();

    Vector3 localPosition_ = Vector3::Zero();
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    // Invariant: a dirty transform has only dirty descendants, so marking stops at one already dirty.
    mutable Matrix4x4 localToWorld_;
    mutable bool dirty_ = true;
};

}  // namespace sixages
