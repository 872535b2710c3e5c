#pragma once
/// WeightUtils: choosing one element of a list with chances in proportion to their weights.

#include <concepts>
#include <ranges>
#include <span>
#include <stdexcept>

#include "game/support/utils/RandomProviders.h"

namespace sixages::game {

/// Something with a chance of being chosen.
class IWeight {
public:
    virtual ~IWeight() = default;
    /// Relative chance. [Limit: >= 0, finite]
    virtual float Weight() const = 0;
};

/// Weighted choice over IWeight elements.
class WeightUtils {
public:
    /// Sum of the weights, in order.
    template <std::ranges::input_range R>
    requires std::derived_from<std::ranges::range_value_t<R>, IWeight>
    static float CalcWeightSum(const R& weights) {
        float sum = 0.0f;
        for (const IWeight& weight : weights) sum += weight.Weight();
        return sum;
    }

    /// Draws r from the provider's Range(0, total) and returns the first element whose running weight
    /// sum exceeds r; std::runtime_error "[ObjectService] Can't choose object" when none does (an empty
    /// list, every weight 0, or a draw of the total itself).
    template <std::derived_from<IWeight> T>
    static const T& GetByWeight(std::span<const T> weights, IRandomProvider& randomProvider) {
        const float draw = randomProvider.Range(0.0f, CalcWeightSum(weights));
        return weights[IndexOf(draw, weights)];
    }

private:
    template <class T>
    static std::size_t IndexOf(float draw, std::span<const T> weights) {
        float running = 0.0f;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            running += weights[i].Weight();
            if (draw < running)
                return i;
        }
        throw std::runtime_error("[ObjectService] Can't choose object");
    }
};

}  // namespace sixages::game
