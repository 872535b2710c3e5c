#pragma once
/// SequenceNode: the node behind a Sequence handle; internal to the tween module.

#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace sixages::detail {

/// Nodes placed at start times on one timeline, moved together; its span ends where its last part ends.
class SequenceNode final : public TweenNode {
public:
    /// An empty timeline working on `target`.
    explicit SequenceNode(TweenTarget target) : TweenNode(std::move(target)) {}

    /// End of the last part or interval. [Units: s]
    float Span() const override { return end_; }
    /// False when its own object or that of a still active part is gone.
    bool TargetAlive() const override;
    /// Releases its own functions and its parts'.
    void Release() override;

    /// Adds a wait of `seconds` at the end. [Units: s] [Limit: >= 0]
    void AppendInterval(float seconds);
    /// Places `part` to start `atTime` after the sequence starts. [Units: s] [Limit: >= 0]
    void Insert(float atTime, std::shared_ptr<TweenNode> part);
    /// Start time of the last part or interval added; 0 before any. [Units: s]
    float LastStart() const { return lastStart_; }

private:
    struct Part {
        float at;
        float end;  // at + span, kept so the last step lands every part exactly on its end
        std::shared_ptr<TweenNode> node;
    };

    void Seek(float time) override;
    void OnKilled() override;
    void RequireUnstarted() const;

    std::vector<Part> parts_;
    float end_ = 0.0f;
    float lastStart_ = 0.0f;
};

}  // namespace sixages::detail
