#pragma once
/// AutoPlayer: the game playing itself through the input a person gives it: it presses the start pop-up's
/// OK, steers the player with joystick drags towards the nearest pickable or enemy the quest still needs,
/// and waits out the finish pop-ups, until six ages are done and the first has started again.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/IInputSource.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ecs/Entity.h"
#include "engine/rx/CompositeDisposable.h"

namespace sixages {
class Context;
class World;
}  // namespace sixages

namespace sixages::game {

class IPlayedProgram;
struct AutoPlayReport;

/// An input source: each Poll hands out the live events (a window stays responsive) followed by the events
/// of its own decision for the frame. Decisions depend only on the game's state, so a headless run with the
/// same seed repeats itself. Counts the game's collect, knock-out and level signals into `report`. When the
/// sixth completed level has led back to play in the first age it asks the application to quit. `program`
/// and `report` must outlive it. Main thread only.
class AutoPlayer final : public IInputSource {
public:
    /// Pixels the finger drags from where it went down; any drag walks at full speed. [Units: pixels]
    static constexpr float kDragPixels = 60.0f;
    /// Frames between two choices of target. [Limit: >= 1]
    static constexpr int kThinkFrames = 10;

    AutoPlayer(std::unique_ptr<IInputSource> live, const IPlayedProgram& program, AutoPlayReport& report);
    ~AutoPlayer() override;
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    void Poll(std::vector<InputEvent>& events) override;

    /// Whether it has asked the application to quit because the run is complete.
    bool IsDone() const { return done_; }

private:
    struct Target {
        Entity entity;
        Vector3 position;
    };

    void SubscribeToSignals();
    void Decide(Context* game, std::vector<InputEvent>& events);
    void PressButton(Vector2 point, std::vector<InputEvent>& events);
    void Steer(World& world, Vector3 player, std::vector<InputEvent>& events);
    void Release(std::vector<InputEvent>& events);
    std::optional<Target> ChooseTarget(World& world, Vector3 player);
    Vector3 NextCorner(Vector3 player, Vector3 goal) const;
    void DragTowards(Vector3 from, Vector3 to, std::vector<InputEvent>& events);
    void CheckDone(World& world);

    std::unique_ptr<IInputSource> live_;
    const IPlayedProgram& program_;
    AutoPlayReport& report_;
    CompositeDisposable signals_;
    // The finger: whether it is down, where it went down and where it is now. [Units: pixels]
    bool pressed_ = false;
    Vector2 anchor_;
    Vector2 finger_;
    // A press on a button goes up in the next frame, at the same point.
    std::optional<Vector2> releaseAt_;
    std::optional<Target> target_;
    // Progress towards the current target, to give up on one that cannot be reached. [Units: world]
    float bestDistance_ = 0.0f;
    std::int64_t bestFrame_ = 0;
    std::vector<Entity> unreachable_;
    std::int64_t frame_ = 0;
    bool done_ = false;
};

}  // namespace sixages::game
