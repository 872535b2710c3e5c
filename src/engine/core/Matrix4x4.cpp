// The matrix arithmetic is glm's; our type only fixes the storage (column-major, as glm and OpenGL keep it)
// so the renderer can upload `m` unchanged.
#include "engine/core/Matrix4x4.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GlmInterop.h"

namespace sixages {

namespace {

using glm_interop::FromGlm;
using glm_interop::ToGlm;

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat4 translated = glm::translate(glm::mat4(1.0f), ToGlm(position));
    return FromGlm(translated * glm::mat4_cast(ToGlm(rotation)) * glm::scale(glm::mat4(1.0f), ToGlm(scale)));
}

Matrix4x4 Matrix4x4::Inverse() const {
    return FromGlm(glm::inverse(ToGlm(*this)));
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    return FromGlm(glm::vec3(ToGlm(*this) * glm::vec4(ToGlm(point), 1.0f)));
}

Vector3 Matrix4x4::MultiplyVector(Vector3 direction) const {
    return FromGlm(glm::vec3(ToGlm(*this) * glm::vec4(ToGlm(direction), 0.0f)));
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    return FromGlm(ToGlm(a) * ToGlm(b));
}

}  // namespace sixages
