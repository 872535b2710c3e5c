// A node is marked complete before its callback runs, so the callback sees it finished and may kill or
// create other tweens freely; the callback is moved out first, so a handle it captures does not outlive it.
// Releasing the node's functions waits for the manager's sweep: a callback or writer may still be on the
// stack when a node is killed.
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace sixages::detail {

void TweenNode::GoTo(float time) {
    if (!IsActive()) {
        return;
    }
    if (!TargetAlive()) {
        Stop();
        return;
    }
    started_ = true;
    elapsed_ = std::min(time, Span());
    Seek(elapsed_);
    // A callback run by Seek (a sequence's part) may have killed this node.
    if (IsActive() && elapsed_ >= Span()) {
        Complete();
    }
}

void TweenNode::Kill(bool complete) {
    if (complete) {
        GoTo(Span());
    }
    if (IsActive()) {
        Stop();
    }
}

void TweenNode::Release() {
    target_.isAlive = {};
    onComplete_ = {};
}

bool TweenNode::TargetAlive() const {
    return !target_.isAlive || target_.isAlive();
}

void TweenNode::Complete() {
    state_ = State::Complete;
    if (const auto callback = std::exchange(onComplete_, {})) {
        callback();
    }
}

void TweenNode::Stop() {
    state_ = State::Killed;
    OnKilled();
}

void RequireNonNegative(float value, const char* message) {
    if (!std::isfinite(value) || value < 0.0f) {
        throw std::invalid_argument(message);
    }
}

}  // namespace sixages::detail
