#pragma once
/// Conversions between the core value types and glm, for engine .cpp files that compute with glm; include it
/// from no header, so glm stays out of the public interfaces.

#include <cstring>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace sixages::glm_interop {

/// Same components as a glm vector.
inline glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}
/// Same components as one of ours.
inline Vector3 FromGlm(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

/// Same rotation as a glm quaternion (whose constructor takes w first).
inline glm::quat ToGlm(Quaternion q) {
    return {q.w, q.x, q.y, q.z};
}
/// Same rotation as one of ours.
inline Quaternion FromGlm(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

/// Same matrix as glm's; both store columns one after another.
inline glm::mat4 ToGlm(const Matrix4x4& m) {
    glm::mat4 result;
    std::memcpy(&result[0][0], m.m, sizeof m.m);
    return result;
}

/// Same matrix as ours.
inline Matrix4x4 FromGlm(const glm::mat4& m) {
    Matrix4x4 result;
    std::memcpy(result.m, &m[0][0], sizeof result.m);
    return result;
}

}  // namespace sixages::glm_interop
