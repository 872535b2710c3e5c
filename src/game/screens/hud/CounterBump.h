#pragma once
/// CounterBump: a HUD counter answering a change: its text swells and flashes, and turns gold once the
/// count reaches its target.

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

namespace sixages {
class Text;
}  // namespace sixages

namespace sixages::game {

/// Watches the Text on its object, which shows "count/target". A new count under the same target bumps it
/// (the font swells by a quarter and back, and the colour flashes from a warm white, over a third of a
/// second);
/// a new target (the next level) only takes the text as it is. The colour rests at gold while the count is
/// at or beyond its target, at the text's own colour otherwise; reaching the target calls the callback.
/// Runs on unscaled time, as the interface does while the game is paused.
class CounterBump final : public Behaviour {
public:
    /// Gold of a counter at its target.
    static constexpr Color kGold{1.0f, 0.8f, 0.15f, 1.0f};
    /// Length of a bump. [Units: s]
    static constexpr float kSeconds = 0.32f;

    /// Called once each time the count reaches its target.
    void SetOnTarget(std::function<void()> onTarget) { onTarget_ = std::move(onTarget); }
    /// Whether a bump is under way.
    bool IsBumping() const { return left_ > 0.0f; }

private:
    struct Shown {
        int count = -1;
        int target = -1;
        bool AtTarget() const { return target > 0 && count >= target; }
    };

    void Start() override;
    void Update() override;
    static Shown Parse(const std::string& text);
    void Show();

    Text* text_ = nullptr;
    std::string last_;
    Shown shown_;
    Color ownColor_ = Color::White();
    int ownSize_ = 0;
    float left_ = 0.0f;
    std::function<void()> onTarget_;
};

}  // namespace sixages::game
