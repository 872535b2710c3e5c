#pragma once
/// SignalBus: typed signals, declared by (type, identifier), delivered synchronously to their subscribers.

#include <compare>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/di/BindingId.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace sixages {

/// Whether a declared signal expects someone to be listening whenever it is fired.
enum class SignalSubscribers { Required, Optional };

/// A signal must be declared before it is fired or subscribed to. A bus hands a signal that it does not
/// declare itself to its parent, so a scene's bus reaches the project's signals; subscriptions made that
/// way end when this bus is destroyed. Handlers run inside Fire, in subscription order, and may fire,
/// subscribe and unsubscribe: a handler added during a delivery hears only later signals, one removed
/// before its turn is skipped. A Required signal fired with no subscriber is still fine to fire: the
/// bus reports "[SignalBus] Signal <type> with identifier <id> was fired with no subscriber" to its
/// reporter (see SetMissingSubscriberReporter). Errors are std::runtime_error:
///   "[SignalBus] Signal <type> with identifier <id> is not declared"
///   "[SignalBus] Signal <type> with identifier <id> is already declared"
/// Main thread only.
class SignalBus {
public:
    /// Receives the text of a missing-subscriber report.
    using Reporter = std::function<void(const std::string& message)>;

    /// A root bus, or one that hands undeclared signals to `parent`, which must outlive its use here.
    explicit SignalBus(SignalBus* parent = nullptr);
    /// Ends the subscriptions made through this bus on its parents' signals.
    ~SignalBus();
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    /// Declares signal type T under `id` on this bus; declaring it twice here is an error.
    template <class T>
    void Declare(BindingId id = {}, SignalSubscribers subscribers = SignalSubscribers::Required) {
        Add(typeid(T), id, {subscribers, std::make_shared<Subject<T>>()});
    }

    /// Delivers `signal` to the subscribers of (T, `id`) on the nearest bus up the chain that declares it.
    template <class T>
    void Fire(const T& signal, BindingId id = {}) {
        const auto declaration = Find(typeid(T), id);
        const auto subject = SubjectOf<T>(declaration);
        if (declaration.subscribers == SignalSubscribers::Required && !subject->HasObservers()) {
            ReportMissingSubscriber(typeid(T), id);
        }
        subject->OnNext(signal);
    }

    /// Calls `handler` for every later (T, `id`) signal until the returned handle is disposed.
    template <class T>
    DisposablePtr Subscribe(std::function<void(const T&)> handler, BindingId id = {}) {
        const auto [declaration, owner] = FindWithOwner(typeid(T), id);
        auto subscription = SubjectOf<T>(declaration)->Subscribe(std::move(handler));
        if (owner != this) {
            forwarded_.Add(subscription);
        }
        return subscription;
    }

    /// The (T, `id`) signals as a stream; each subscription to it is a Subscribe on this bus, which must
    /// outlive the stream's subscriptions.
    template <class T>
    Observable<T> GetStream(BindingId id = {}) {
        return Observable<T>(
            [this, id](std::function<void(const T&)> onNext) { return Subscribe<T>(std::move(onNext), id); });
    }

    /// Sets who hears missing-subscriber reports of signals fired on this bus; without one, the
    /// parent's reporter is used, and with none up the chain the report is dropped.
    void SetMissingSubscriberReporter(Reporter reporter) { reporter_ = std::move(reporter); }

private:
    struct Declaration {
        SignalSubscribers subscribers;
        std::shared_ptr<void> subject;  // Subject<T> of the declared type
    };

    struct Key {
        std::type_index type;
        BindingId id;
        friend auto operator<=>(const Key&, const Key&) = default;
    };

    template <class T>
    static std::shared_ptr<Subject<T>> SubjectOf(const Declaration& declaration) {
        return std::static_pointer_cast<Subject<T>>(declaration.subject);
    }

    void Add(std::type_index type, BindingId id, Declaration declaration);
    std::pair<Declaration, const SignalBus*> FindWithOwner(std::type_index type, BindingId id) const;
    Declaration Find(std::type_index type, BindingId id) const { return FindWithOwner(type, id).first; }
    void ReportMissingSubscriber(std::type_index type, BindingId id) const;

    SignalBus* parent_;
    std::map<Key, Declaration> declarations_;
    CompositeDisposable forwarded_;
    Reporter reporter_;
};

}  // namespace sixages
