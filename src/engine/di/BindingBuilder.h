#pragma once
/// BindingBuilder: sets the lifetime, identifier and source of a binding just added to a container.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/di/Binding.h"
#include "engine/di/Deps.h"
#include "engine/di/Injectable.h"
#include "engine/di/Roles.h"

namespace sixages {

/// Returned by Container::Bind and its siblings; each call returns the builder so that calls chain.
/// A new binding is single and built from Impl's dependencies (see di::Deps) when that is possible.
template <class Impl>
class BindingBuilder {
public:
    /// Sets up `binding`, just added by the container: its roles, and its constructor when it needs no
    /// arguments.
    explicit BindingBuilder(di::detail::Binding& binding) : binding_(binding) {
        binding_.initializable = di::detail::CastIfBase<Impl, IInitializable>();
        binding_.tickable = di::detail::CastIfBase<Impl, ITickable>();
        binding_.disposable = di::detail::CastIfBase<Impl, IDisposable>();
        if constexpr (di::detail::kConstructible<Impl>) {
            binding_.create = Creator([](Container& c) { return di::detail::Construct<Impl>(c); });
        }
    }

    /// One object for the container, made the first time something needs it.
    BindingBuilder& AsSingle() {
        binding_.lifetime = di::detail::Lifetime::Single;
        return *this;
    }

    /// A new object for every consumer and every Resolve; never collected for roles.
    BindingBuilder& AsTransient() {
        binding_.lifetime = di::detail::Lifetime::Transient;
        binding_.eager = false;
        return *this;
    }

    /// Single, and made when the context starts whether or not anything needs it.
    BindingBuilder& NonLazy() {
        AsSingle();
        binding_.eager = true;
        return *this;
    }

    /// Answers only requests for this identifier (an enum value).
    BindingBuilder& WithId(BindingId id) {
        binding_.id = id;
        return *this;
    }

    /// Passes copies of `args` to the constructor after the injected dependencies.
    template <class... Args>
    BindingBuilder& WithArguments(Args... args) {
        static_assert(di::detail::kConstructible<Impl, Args...>,
                      "the constructor does not take the declared dependencies followed by these arguments");
        binding_.create = Creator(
            [... args = std::move(args)](Container& c) { return di::detail::Construct<Impl>(c, args...); });
        return *this;
    }

    /// Makes the object with `factory`, given the container that holds the binding.
    BindingBuilder& FromFactory(std::function<std::shared_ptr<Impl>(Container&)> factory) {
        binding_.create = Creator(std::move(factory));
        return *this;
    }

    /// Hands out `instance` as is: no construction and no injection.
    BindingBuilder& FromInstance(std::shared_ptr<Impl> instance) {
        binding_.create = nullptr;
        binding_.instance = std::move(instance);
        return *this;
    }

private:
    template <class F>
    static std::function<std::shared_ptr<void>(Container&)> Creator(F make) {
        return [make = std::move(make)](Container& container) -> std::shared_ptr<void> {
            std::shared_ptr<Impl> object = make(container);
            if constexpr (std::is_base_of_v<IInjectable, Impl>) {
                if (object) {
                    object->Inject(container);
                }
            }
            return object;
        };
    }

    di::detail::Binding& binding_;
};

}  // namespace sixages
