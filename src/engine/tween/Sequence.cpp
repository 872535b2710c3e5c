/*
 * Chainable calls that build a sequence by forwarding to the shared SequenceNode; on an empty
 * handle each throws std::runtime_error through Node().
 */
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/tween/SequenceNode.h"
#include "engine/tween/Tween.h"

namespace sixages {

Sequence::Sequence(std::shared_ptr<detail::SequenceNode> node) : TweenHandle(std::move(node)) {}

Sequence& Sequence::AppendInterval(float seconds) {
    Timeline().AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    // After a 2 s tween and a 0.5 s interval Span() is 2.5, so this tween starts at 2.5.
    return Insert(Timeline().Span(), tween);
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    Timeline().Insert(atTime, tween.Node());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // An interval counts too: after AppendInterval(1) on a 2 s timeline, LastStart() is 2 and the
    // tween runs during the wait.
    return Insert(Timeline().LastStart(), tween);
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    SetOnComplete(std::move(callback));
    return *this;
}

Sequence& Sequence::SetIgnoreTimeScale(bool ignore) {
    SetIgnoresTimeScale(ignore);
    return *this;
}

detail::SequenceNode& Sequence::Timeline() const {
    // A Sequence is only ever made from a SequenceNode.
    return static_cast<detail::SequenceNode&>(*Node());
}

}  // namespace sixages
