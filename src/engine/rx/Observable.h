#pragma once
/// Observable: a stream of values that subscribers receive synchronously, with the operators the game uses.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/Unit.h"  // so that Observable<Unit> needs only this header

namespace sixages {

/// A copyable description of a stream: each Subscribe runs its subscribe function anew. A subscription
/// lives as long as its source holds it (dropping the handle does not end it); the returned handle ends
/// it early. Main thread only.
template <class T>
class Observable {
public:
    /// Called with each value.
    using OnNext = std::function<void(const T&)>;
    /// Called once when the stream completes.
    using OnCompleted = std::function<void()>;
    /// Starts one subscription: delivers to the observer and returns what ends it.
    using SubscribeFunction = std::function<DisposablePtr(const Observer<T>&)>;

    /// A stream that never completes: `subscribe` receives the value callback and returns what ends it.
    explicit Observable(std::function<DisposablePtr(OnNext)> subscribe)
        : subscribe_([subscribe = std::move(subscribe)](const Observer<T>& observer) {
              return subscribe(observer.onNext);
          }) {}

    /// A stream that may complete: `subscribe` receives both callbacks (both set) and returns what ends it.
    static Observable Create(SubscribeFunction subscribe) {
        return Observable(WithObserver{}, std::move(subscribe));
    }

    /// Calls `onNext` for each value until the stream ends or the handle is disposed.
    DisposablePtr Subscribe(OnNext onNext) const { return Subscribe(std::move(onNext), nullptr); }

    /// As above, and calls `onCompleted` (may be empty) once when the stream completes.
    DisposablePtr Subscribe(OnNext onNext, OnCompleted onCompleted) const {
        auto sink = std::make_shared<detail::Sink<T>>(Observer<T>{std::move(onNext), std::move(onCompleted)});
        sink->Attach(subscribe_(
            Observer<T>{[sink](const T& value) { sink->OnNext(value); }, [sink] { sink->OnCompleted(); }}));
        return Disposable::Create([weak = std::weak_ptr(sink)] {
            if (const auto sink = weak.lock()) {
                sink->Dispose();
            }
        });
    }

    /// Passes on the values for which `predicate` holds.
    Observable Where(std::function<bool(const T&)> predicate) const {
        return Create([source = *this, predicate = std::move(predicate)](const Observer<T>& observer) {
            return source.Subscribe(
                [observer, predicate](const T& value) {
                    if (predicate(value)) {
                        observer.onNext(value);
                    }
                },
                observer.onCompleted);
        });
    }

    /// Passes on `selector(value)` for each value.
    template <class F, class U = std::decay_t<std::invoke_result_t<F&, const T&>>>
    Observable<U> Select(F selector) const {
        return Observable<U>::Create([source = *this, selector](const Observer<U>& observer) {
            return source.Subscribe(
                [observer, selector](const T& value) { observer.onNext(selector(value)); },
                observer.onCompleted);
        });
    }

    /// Passes on the first `count` values, then completes and ends the source. [Limit: >= 0]
    Observable Take(int count) const {
        RequireCount(count, "Take");
        return Create([source = *this, count](const Observer<T>& observer) {
            if (count == 0) {
                observer.onCompleted();
                return Disposable::Empty();
            }
            return source.Subscribe(
                [observer, left = count](const T& value) mutable {
                    observer.onNext(value);
                    if (--left == 0) {
                        observer.onCompleted();
                    }
                },
                observer.onCompleted);
        });
    }

    /// Drops the first `count` values and passes on the rest. [Limit: >= 0]
    Observable Skip(int count) const {
        RequireCount(count, "Skip");
        return Create([source = *this, count](const Observer<T>& observer) {
            return source.Subscribe(
                [observer, left = count](const T& value) mutable {
                    if (left > 0) {
                        --left;
                        return;
                    }
                    observer.onNext(value);
                },
                observer.onCompleted);
        });
    }

    /// Passes on the first value, then completes; an empty stream just completes.
    Observable First() const { return Take(1); }

private:
    struct WithObserver {};
    Observable(WithObserver, SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

    static void RequireCount(int count, const char* op) {
        if (count < 0) {
            throw std::invalid_argument(std::string(op) + " count must not be negative");
        }
    }

    SubscribeFunction subscribe_;
};

}  // namespace sixages
