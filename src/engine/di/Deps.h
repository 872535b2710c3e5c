#pragma once
/// Constructor injection: a class names what its constructor takes, the container supplies it.
///
///     class Spawner {
///     public:
///         using Dependencies = di::Deps<IWorld, di::Id<Camera, ECameraType::GameCamera>, di::All<ISystem>>;
///         Spawner(std::shared_ptr<IWorld>, std::shared_ptr<Camera>, std::vector<std::shared_ptr<ISystem>>);
///     };

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace sixages {

class Container;

namespace di {

/// The constructor parameters of a class, in order; extra binding arguments follow them. Each entry is
/// one of: `T` (std::shared_ptr<T>), `Id<T, value>` (std::shared_ptr<T> bound under that identifier),
/// `All<T>` (std::vector<std::shared_ptr<T>> of every binding of T in the creating container) or
/// `Container` (Container&, the container that holds the binding).
template <class... Ts>
struct Deps {};

/// A dependency on the binding of T under the identifier `Identifier` (an enum value).
template <class T, auto Identifier>
struct Id {};

/// A dependency on every binding of T without identifier in the creating container (not its parents).
template <class T>
struct All {};

namespace detail {

// The container type is a template parameter only so that these can be defined before Container is.
template <class T>
struct Dep {
    using Arg = std::shared_ptr<T>;
    template <class C>
    static Arg Get(C& container) {
        return container.template Resolve<T>();
    }
};

template <class T, auto Identifier>
struct Dep<Id<T, Identifier>> {
    using Arg = std::shared_ptr<T>;
    template <class C>
    static Arg Get(C& container) {
        return container.template Resolve<T>(Identifier);
    }
};

template <class T>
struct Dep<All<T>> {
    using Arg = std::vector<std::shared_ptr<T>>;
    template <class C>
    static Arg Get(C& container) {
        return container.template ResolveAll<T>();
    }
};

template <>
struct Dep<Container> {
    using Arg = Container&;
    template <class C>
    static C& Get(C& container) {
        return container;
    }
};

template <class Impl>
struct DepsOf {
    using Type = Deps<>;
};

template <class Impl>
requires requires {
    typename Impl::Dependencies;
}
struct DepsOf<Impl> {
    using Type = typename Impl::Dependencies;
};

template <class Impl, class List, class... Args>
struct ConstructibleFrom;

template <class Impl, class... Ds, class... Args>
struct ConstructibleFrom<Impl, Deps<Ds...>, Args...>
    : std::is_constructible<Impl, typename Dep<Ds>::Arg..., const Args&...> {};

/// Whether Impl can be made from its declared dependencies followed by `Args`.
template <class Impl, class... Args>
inline constexpr bool kConstructible = ConstructibleFrom<Impl, typename DepsOf<Impl>::Type, Args...>::value;

template <class Impl, class C, class... Ds, class... Args>
std::shared_ptr<Impl> Make(Deps<Ds...>, C& container, const Args&... args) {
    // Braces resolve the dependencies left to right, so objects are created in the order they are listed.
    std::tuple<typename Dep<Ds>::Arg...> deps{Dep<Ds>::Get(container)...};
    return std::apply(
        [&](auto&&... resolved) {
            return std::make_shared<Impl>(std::forward<decltype(resolved)>(resolved)..., args...);
        },
        std::move(deps));
}

/// Makes Impl from what `container` resolves for its dependencies, then copies of `args`.
template <class Impl, class C, class... Args>
std::shared_ptr<Impl> Construct(C& container, const Args&... args) {
    return Make<Impl>(typename DepsOf<Impl>::Type{}, container, args...);
}

}  // namespace detail
}  // namespace di
}  // namespace sixages
