/*
 * Forwards the common controls to a node shared by all copies of a handle. Kill and the two state
 * queries test for an empty handle themselves; the rest rely on Node() to throw.
 */
#include "engine/tween/TweenHandle.h"

#include <stdexcept>
#include <utility>

#include "engine/tween/TweenNode.h"

namespace sixages {

TweenHandle::TweenHandle(std::shared_ptr<detail::TweenNode> node) : node_(std::move(node)) {}

void TweenHandle::Kill(bool complete) {
    if (node_) {
        node_->Kill(complete);
    }
}

bool TweenHandle::IsActive() const {
    return node_ && node_->IsActive();
}

bool TweenHandle::IsComplete() const {
    return node_ && node_->IsComplete();
}

float TweenHandle::Duration() const {
    // A sequence's span grows with its parts: a 2 s tween inserted at 1 into an empty one gives 3.
    return Node()->Span();
}

void TweenHandle::SetOnComplete(std::function<void()> callback) {
    Node()->SetOnComplete(std::move(callback));
}

void TweenHandle::SetIgnoresTimeScale(bool ignore) {
    Node()->SetIgnoresTimeScale(ignore);
}

const std::shared_ptr<detail::TweenNode>& TweenHandle::Node() const {
    if (!node_) {
        throw std::runtime_error("Tween: the handle is empty");
    }
    return node_;
}

}  // namespace sixages
