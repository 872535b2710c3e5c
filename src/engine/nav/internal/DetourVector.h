#pragma once
/// DetourVector: the engine's Vector3 to and from the float triples that Recast and Detour take.

#include <array>

#include "engine/core/Vector3.h"

namespace sixages::nav {

/// The triple at `xyz` as a vector.
inline Vector3 FromDetour(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

/// `v` as a triple; pass `.data()`.
inline std::array<float, 3> ToDetour(Vector3 v) {
    return {v.x, v.y, v.z};
}

}  // namespace sixages::nav
