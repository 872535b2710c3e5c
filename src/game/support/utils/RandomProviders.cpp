// The system provider draws its doubles with 53 random bits, so Value never rounds up to 1 by more than
// the float conversion; a value that rounds to exactly 1.0f is folded back below 1.
#include "game/support/utils/RandomProviders.h"

#include <cmath>

#include "engine/core/Random.h"

namespace sixages::game {

double SystemRandomProvider::NextDouble() {
    return std::generate_canonical<double, 53>(_random);
}

int SystemRandomProvider::NextInt(int min, int max) {
    if (max <= min)
        return min;
    return std::uniform_int_distribution<int>(min, max - 1)(_random);
}

float SystemRandomProvider::Value() {
    const float value = static_cast<float>(NextDouble());
    return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

int SystemRandomProvider::Range(int min, int max) {
    return NextInt(min, max);
}

float SystemRandomProvider::Range(float min, float max) {
    return static_cast<float>((static_cast<double>(max) - min) * NextDouble() + min);
}

Vector2 SystemRandomProvider::GetNormalizedVector2() {
    const int x = NextInt(-1, 1);
    const int y = NextInt(-1, 1);
    return Vector2{static_cast<float>(x), static_cast<float>(y)}.Normalized();
}

float EngineRandomProvider::Value() {
    return Random::Value();
}

int EngineRandomProvider::Range(int min, int max) {
    return Random::Range(min, max);
}

float EngineRandomProvider::Range(float min, float max) {
    return Random::Range(min, max);
}

Vector2 EngineRandomProvider::GetNormalizedVector2() {
    return Random::InsideUnitCircle();
}

}  // namespace sixages::game
