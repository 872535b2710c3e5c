#pragma once
/// Random providers: random values, ranges and directions from a generator of their own or the engine's.

#include <random>

#include "engine/core/Vector2.h"

namespace sixages::game {

/// A source of random numbers.
class IRandomProvider {
public:
    virtual ~IRandomProvider() = default;
    /// A value between 0 and 1: [0, 1) for the system provider, [0, 1] for the engine's.
    virtual float Value() = 0;
    /// An int in [min, max); `min` when max <= min.
    virtual int Range(int min, int max) = 0;
    /// A float between `min` and `max`.
    virtual float Range(float min, float max) = 0;
    /// A random 2D direction, see the implementations.
    virtual Vector2 GetNormalizedVector2() = 0;
};

/// Its own generator, seeded with the generator's default seed, so two providers give the same values.
class SystemRandomProvider final : public IRandomProvider {
public:
    float Value() override;
    int Range(int min, int max) override;
    /// (max - min) × a value in [0, 1) + min.
    float Range(float min, float max) override;
    /// x and y each -1 or 0, normalised: (0, 0), (-1, 0), (0, -1) or (-0.7071, -0.7071).
    Vector2 GetNormalizedVector2() override;

private:
    double NextDouble();
    int NextInt(int min, int max);

    std::mt19937 _random;
};

/// The engine's global generator (engine/core/Random), so it follows the run's seed.
class EngineRandomProvider final : public IRandomProvider {
public:
    float Value() override;
    int Range(int min, int max) override;
    /// Between `min` and `max`, both included.
    float Range(float min, float max) override;
    /// A point inside the unit circle (length <= 1, not normalised).
    Vector2 GetNormalizedVector2() override;
};

/// A float interval to draw from.
struct Range {
    float min = 0.0f;
    float max = 0.0f;

    /// The provider's float Range(min, max).
    float Random(IRandomProvider& randomProvider) const { return randomProvider.Range(min, max); }
};

}  // namespace sixages::game
