#pragma once
/// Binding: the record the container keeps for one Bind call (used by Container and BindingBuilder only).

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/di/BindingId.h"

namespace sixages {

class Container;

namespace di::detail {

/// Turns a pointer to the bound object (as void) into a pointer to one of its bases (as void).
using Cast = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);

template <class From, class To>
std::shared_ptr<void> CastTo(const std::shared_ptr<void>& object) {
    return std::static_pointer_cast<To>(std::static_pointer_cast<From>(object));
}

/// The cast to `To` when From derives from it, else none.
template <class From, class To>
constexpr Cast CastIfBase() {
    if constexpr (std::is_base_of_v<To, From>) {
        return &CastTo<From, To>;
    } else {
        return nullptr;
    }
}

enum class Lifetime { Single, Transient };

/// One type the binding answers for, with the cast from the bound object to it.
struct Contract {
    std::type_index type;
    Cast cast;
};

struct Binding {
    explicit Binding(std::type_index concreteType) : concrete(concreteType) {}

    std::type_index concrete;
    std::vector<Contract> contracts;
    BindingId id;
    Lifetime lifetime = Lifetime::Single;
    bool eager = false;
    /// Builds a new object; empty while the binding has no way to make one.
    std::function<std::shared_ptr<void>(Container&)> create;
    /// The shared object of a single or instance binding, once there is one.
    std::shared_ptr<void> instance;
    bool creating = false;
    Cast initializable = nullptr;
    Cast tickable = nullptr;
    Cast disposable = nullptr;
};

}  // namespace di::detail
}  // namespace sixages
