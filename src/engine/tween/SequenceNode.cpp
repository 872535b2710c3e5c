// Parts are moved in the order they were added. A part is first moved once the sequence's time reaches
// its start, which is when it reads its start value. Nothing can be added once the sequence has taken a
// step: the parts' list is walked while their callbacks run.
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace sixages::detail {

bool SequenceNode::TargetAlive() const {
    return TweenNode::TargetAlive() && std::all_of(parts_.begin(), parts_.end(), [](const Part& part) {
               return !part.node->IsActive() || part.node->TargetAlive();
           });
}

void SequenceNode::Release() {
    TweenNode::Release();
    for (const Part& part : parts_) {
        part.node->Release();
    }
}

void SequenceNode::AppendInterval(float seconds) {
    RequireNonNegative(seconds, "Sequence: interval must be >= 0");
    RequireUnstarted();
    lastStart_ = end_;
    end_ += seconds;
}

void SequenceNode::Insert(float atTime, std::shared_ptr<TweenNode> part) {
    RequireNonNegative(atTime, "Sequence: insert time must be >= 0");
    RequireUnstarted();
    if (!part->IsActive() || part->IsStarted() || part->IsNested()) {
        throw std::invalid_argument("Sequence: the tween has started or is already in a sequence");
    }
    part->MarkNested();
    const float end = atTime + part->Span();
    parts_.push_back({atTime, end, std::move(part)});
    lastStart_ = atTime;
    end_ = std::max(end_, end);
}

void SequenceNode::Seek(float time) {
    // A part's callback that kills the sequence kills the later parts too, so they ignore the GoTo.
    for (const Part& part : parts_) {
        if (time >= part.at) {
            part.node->GoTo(time >= part.end ? part.node->Span() : time - part.at);
        }
    }
}

void SequenceNode::OnKilled() {
    for (const Part& part : parts_) {
        part.node->Kill(false);
    }
}

void SequenceNode::RequireUnstarted() const {
    if (IsStarted()) {
        throw std::runtime_error("Sequence: cannot add to a sequence that has started");
    }
}

}  // namespace sixages::detail
