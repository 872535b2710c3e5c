#pragma once
/// Observer: the callbacks a stream delivers to, and the guard that stands between a stream and them.

#include <functional>
#include <memory>
#include <utility>

#include "engine/rx/Disposable.h"

namespace sixages {

/// What a stream calls: onNext for each value, onCompleted once at the end (may be empty).
template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;
};

namespace detail {

/// One subscriber's end of a subscription. It stops delivery for good once disposed or completed, and
/// ends the upstream subscription then, even when that is attached only after a completion that came
/// while subscribing. The stream owns the sink and the subscriber's handle refers to it weakly, so
/// streams never keep each other alive; a sink that its stream lets go ends its upstream too.
template <class T>
class Sink {
public:
    /// Delivers to `observer` until stopped.
    explicit Sink(Observer<T> observer)
        : observer_(std::make_shared<const Observer<T>>(std::move(observer))) {}
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    // Once nothing can deliver to this sink any more, the upstream has nothing left to do either.
    ~Sink() { Stop(); }

    /// Keeps the upstream subscription to end with this one; ends it at once if this one has ended.
    void Attach(DisposablePtr upstream) {
        if (observer_) {
            upstream_ = std::move(upstream);
        } else if (upstream) {
            upstream->Dispose();
        }
    }

    /// Passes `value` on unless stopped.
    void OnNext(const T& value) const {
        // The local copy keeps the callback alive if it disposes this sink while running.
        if (const auto observer = observer_) {
            observer->onNext(value);
        }
    }

    /// Stops, ends the upstream, then passes the completion on; later calls do nothing.
    void OnCompleted() {
        const auto observer = Stop();
        if (observer && observer->onCompleted) {
            observer->onCompleted();
        }
    }

    /// Stops without completing and ends the upstream. Idempotent.
    void Dispose() { Stop(); }

private:
    std::shared_ptr<const Observer<T>> Stop() {
        auto observer = std::move(observer_);
        if (const auto upstream = std::move(upstream_)) {
            upstream->Dispose();
        }
        return observer;
    }

    std::shared_ptr<const Observer<T>> observer_;
    DisposablePtr upstream_;
};

}  // namespace detail
}  // namespace sixages
