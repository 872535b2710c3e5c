#pragma once
/// Random: the one seedable random source of the process, reproducible across machines and compilers.

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace sixages {

/// Process-wide generator (xoshiro128**); main thread only. Same seed, same sequence, everywhere.
class Random {
public:
    /// Seed in effect before any InitState, so headless runs repeat themselves.
    static constexpr std::uint32_t DefaultSeed = 0x5EEDu;

    /// Restarts the sequence from `seed`; equal seeds give equal sequences.
    static void InitState(std::uint32_t seed);
    /// Uniform float in [0, 1], both ends included.
    static float Value();
    /// Uniform integer in [min, max): max is never returned; min when max <= min.
    static int Range(int min, int max);
    /// Uniform float between `min` and `max`, both ends included (either order).
    static float Range(float min, float max);
    /// Uniform point inside or on the sphere of radius 1 around the origin.
    static Vector3 InsideUnitSphere();
    /// Uniform point inside or on the circle of radius 1 around the origin.
    static Vector2 InsideUnitCircle();
    /// Uniform direction: a point on the sphere of radius 1.
    static Vector3 OnUnitSphere();
};

}  // namespace sixages
