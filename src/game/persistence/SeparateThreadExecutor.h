#pragma once
/// Separate-thread executors: run slow work on a background thread of the lowest priority and hand each
/// result to the main thread in the first frame check after that work is done.

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/rx/Disposable.h"
#include "game/persistence/BackgroundCompletions.h"
#include "game/persistence/WorkerThread.h"

namespace sixages::game {

namespace detail {
template <class T>
struct ContinuationOf {
    using Type = std::function<void(T)>;
};
template <>
struct ContinuationOf<void> {
    using Type = std::function<void()>;
};
}  // namespace detail

/// Runs work away from the main thread. ISeparateThreadExecutor<> runs actions; ISeparateThreadExecutor<T>
/// runs functions returning a T and passes it on.
template <class T = void>
class ISeparateThreadExecutor {
public:
    /// The background work.
    using Work = std::function<T()>;
    /// What the main thread does with the result.
    using Continuation = typename detail::ContinuationOf<T>::Type;
    /// What the main thread does instead when the work threw; it gets the exception's message.
    using Failure = std::function<void(const std::string&)>;

    virtual ~ISeparateThreadExecutor() = default;
    /// Hands `work` to a background thread at once; `mainThreadAction` (or `failureAction`, which
    /// defaults to logging the message as an error) runs on the main thread at the first
    /// BackgroundCompletions::Poll after the work is done, never inside this call.
    virtual void Execute(Work work, Continuation mainThreadAction, Failure failureAction = {}) = 0;
};

namespace detail {

/// Logs a failed step when its caller gave no failure action.
void LogBackgroundFailure(const std::string& message);

/// One piece of work and what it left behind. The background thread writes the result or the error, then
/// sets the completion flag with release; the main thread reads the flag with acquire before either.
template <class T>
class Worker {
public:
    explicit Worker(std::function<T()> work) : work_(std::move(work)) {}

    /// On the background thread: runs the work once and publishes its outcome.
    void Run() {
        try {
            if constexpr (std::is_void_v<T>) {
                work_();
            } else {
                Result.emplace(work_());
            }
        } catch (const std::exception& error) {
            error_ = error.what();
        } catch (...) {
            error_ = "unknown error";
        }
        work_ = nullptr;  // release what the work holds on the thread that used it
        _isComplete.store(true, std::memory_order_release);
    }

    /// On the main thread: false while the work runs; once it is done, calls `done` (with the result) or
    /// `failed` (with the error) and returns true.
    template <class Continuation>
    bool Deliver(const Continuation& done, const typename ISeparateThreadExecutor<T>::Failure& failed) {
        if (!_isComplete.load(std::memory_order_acquire)) {
            return false;
        }
        if (error_) {
            failed ? failed(*error_) : LogBackgroundFailure(*error_);
        } else if constexpr (std::is_void_v<T>) {
            done();
        } else {
            done(std::move(*Result));
        }
        return true;
    }

private:
    std::function<T()> work_;
    [[no_unique_address]] std::conditional_t<std::is_void_v<T>, std::monostate, std::optional<T>> Result;
    std::optional<std::string> error_;
    std::atomic<bool> _isComplete{false};
};

/// Queues `worker` on `thread` and has BackgroundCompletions deliver its outcome.
template <class T, class Continuation>
void Start(WorkerThread& thread, std::shared_ptr<Worker<T>> worker, Continuation done,
           typename ISeparateThreadExecutor<T>::Failure failed) {
    thread.Post([worker] { worker->Run(); });
    BackgroundCompletions::Watch([worker = std::move(worker), done = std::move(done),
                                  failed = std::move(failed)] { return worker->Deliver(done, failed); });
}

}  // namespace detail

/// Runs its work on a thread of its own that lives as long as the executor, one piece after another in
/// the order of the Execute calls. Destroying the executor waits for the work already handed to it.
template <class T = void>
class DefaultSeparateThreadExecutor final : public ISeparateThreadExecutor<T> {
    using Base = ISeparateThreadExecutor<T>;

public:
    void Execute(typename Base::Work work, typename Base::Continuation mainThreadAction,
                 typename Base::Failure failureAction = {}) override {
        detail::Start(thread_, std::make_shared<detail::Worker<T>>(std::move(work)),
                      std::move(mainThreadAction), std::move(failureAction));
    }

private:
    WorkerThread thread_;
};

/// Runs actions (the saved game's file writes) as the generic executor runs its work; Dispose waits for
/// them.
template <>
class DefaultSeparateThreadExecutor<void> final : public ISeparateThreadExecutor<void>, public IDisposable {
public:
    void Execute(Work work, Continuation mainThreadAction, Failure failureAction = {}) override;
    /// Waits until every action handed over so far has finished, so that a file write in progress is
    /// completed rather than cut off when the program ends; their continuations still wait for a Poll.
    void Dispose() override;

private:
    WorkerThread thread_;
};

}  // namespace sixages::game
