#pragma once
/// Subject: a stream that its owner pushes values into, delivered at once to every subscriber.

#include <memory>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"

namespace sixages {

/// Delivers each value synchronously, in subscription order, to the subscribers present when OnNext
/// starts: one added during a delivery gets only later values, one disposed during a delivery before its
/// turn does not get it. After OnCompleted it delivers nothing and completes new subscribers at once.
/// Its streams end silently when the subject is destroyed. Main thread only.
template <class T>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    /// Delivers `value` to the current subscribers; ignored after OnCompleted.
    void OnNext(const T& value) {
        if (state_->completed) {
            return;
        }
        const auto present = state_->entries;
        for (const auto& entry : present) {
            if (entry->active) {
                entry->observer.onNext(value);
            }
        }
    }

    /// Completes every current subscriber and drops them; later calls do nothing.
    void OnCompleted() {
        if (std::exchange(state_->completed, true)) {
            return;
        }
        for (const auto& entry : std::exchange(state_->entries, {})) {
            if (std::exchange(entry->active, false)) {
                entry->observer.onCompleted();
            }
        }
    }

    /// Subscribes to the values pushed from now on.
    DisposablePtr Subscribe(typename Observable<T>::OnNext onNext) {
        return AsObservable().Subscribe(std::move(onNext));
    }

    /// As above, with a callback for OnCompleted (may be empty).
    DisposablePtr Subscribe(typename Observable<T>::OnNext onNext,
                            typename Observable<T>::OnCompleted onCompleted) {
        return AsObservable().Subscribe(std::move(onNext), std::move(onCompleted));
    }

    /// The subject seen as a stream only, for handing out without the right to push.
    Observable<T> AsObservable() const {
        return Observable<T>::Create([weak = std::weak_ptr(state_)](const Observer<T>& observer) {
            const auto state = weak.lock();
            return state ? Add(state, observer) : Disposable::Empty();
        });
    }

    /// Whether anyone is subscribed now.
    bool HasObservers() const { return !state_->entries.empty(); }

private:
    struct Entry {
        Observer<T> observer;
        bool active = true;
    };

    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        bool completed = false;
    };

    static DisposablePtr Add(const std::shared_ptr<State>& state, const Observer<T>& observer) {
        if (state->completed) {
            observer.onCompleted();
            return Disposable::Empty();
        }
        auto entry = std::make_shared<Entry>(Entry{observer});
        state->entries.push_back(entry);
        return Disposable::Create([weakState = std::weak_ptr(state), weakEntry = std::weak_ptr(entry)] {
            const auto entry = weakEntry.lock();
            if (!entry) {
                return;
            }
            entry->active = false;
            if (const auto state = weakState.lock()) {
                std::erase(state->entries, entry);
            }
        });
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace sixages
