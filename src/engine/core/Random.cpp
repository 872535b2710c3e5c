// std:: distributions differ between standard libraries, so every mapping from raw bits to numbers is ours:
// - the generator is xoshiro128** (Blackman and Vigna), seeded through splitmix64 so that nearby seeds give
//   unrelated states;
// - Value() takes the top 24 bits, exactly representable in a float, and divides by 2^24 - 1 so 0 and 1
//   can both come out;
// - Range(int, int) uses Lemire's multiply-and-reject method, unbiased for any span;
// - points in spheres and circles come from rejection sampling in the enclosing cube or square.
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <bit>

namespace sixages {
namespace {

using State = std::array<std::uint32_t, 4>;

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

State Seeded(std::uint32_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t low = SplitMix64(x);
    const std::uint64_t high = SplitMix64(x);
    return {static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(low >> 32),
            static_cast<std::uint32_t>(high), static_cast<std::uint32_t>(high >> 32)};
}

State& Current() {
    static State state = Seeded(Random::DefaultSeed);
    return state;
}

std::uint32_t NextBits() {
    State& s = Current();
    const std::uint32_t result = std::rotl(s[1] * 5u, 7) * 9u;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 11);
    return result;
}

// Uniform float in [-1, 1].
float Signed() {
    return Random::Value() * 2.0f - 1.0f;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Current() = Seeded(seed);
}

float Random::Value() {
    return static_cast<float>(NextBits() >> 8) / 16777215.0f;
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t product = std::uint64_t{NextBits()} * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold) {
            product = std::uint64_t{NextBits()} * span;
        }
    }
    return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float min, float max) {
    const float t = Value();
    // This form gives exactly min at t = 0 and exactly max at t = 1; the clamp catches rounding in between.
    const float value = min * (1.0f - t) + max * t;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const Vector3 p{Signed(), Signed(), Signed()};
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const Vector2 p{Signed(), Signed()};
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        // Points very near the centre have too little direction left after rounding.
        if (p.SqrMagnitude() > 1e-4f) {
            return p.Normalized();
        }
    }
}

}  // namespace sixages
