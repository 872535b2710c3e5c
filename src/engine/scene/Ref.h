#pragma once
/// Ref: a weak reference to a scene object or a component that reads as null once the object is destroyed.

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/scene/Object.h"

namespace sixages {
namespace detail {

template <class From, class To>
concept PointerConvertibleTo = std::convertible_to<From*, To*>;

}  // namespace detail

/// Refers to a T without owning it. T may be an interface implemented by a component. Copyable; a
/// destroyed object and an empty reference both count as none.
template <class T>
class Ref {
public:
    /// A reference to nothing.
    Ref() = default;
    /// A reference to nothing, written as nullptr.
    Ref(std::nullptr_t) {}
    /// Refers to `target` (null gives an empty reference); std::invalid_argument when `target` is not an
    /// Object.
    Ref(T* target) : target_(target) {
        if (target != nullptr) {
            liveness_ = LivenessOf(*target);
        }
    }
    /// Refers to `target`.
    Ref(T& target) : Ref(&target) {}
    /// The same object seen through a base class or an implemented interface.
    template <detail::PointerConvertibleTo<T> U>
    Ref(const Ref<U>& other) : target_(other.target_), liveness_(other.liveness_) {}

    /// The object, or null once it is destroyed (or for an empty reference).
    T* Get() const { return liveness_.expired() ? nullptr : target_; }
    /// The object; std::runtime_error when it is none.
    T& operator*() const {
        T* target = Get();
        if (target == nullptr) {
            throw std::runtime_error("The referenced object is destroyed or was never set");
        }
        return *target;
    }
    /// Member access on the object; std::runtime_error when it is none.
    T* operator->() const { return &**this; }
    /// Whether the object still exists.
    explicit operator bool() const { return Get() != nullptr; }

    /// Same object, or both none.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    /// Whether the reference counts as none.
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    template <class>
    friend class Ref;

    static std::weak_ptr<const void> LivenessOf(T& target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object&>(target).liveness_;
        } else {
            const auto* object = dynamic_cast<const Object*>(&target);
            if (object == nullptr) {
                throw std::invalid_argument("A Ref can only refer to a scene object or a component");
            }
            return object->liveness_;
        }
    }

    T* target_ = nullptr;
    std::weak_ptr<const void> liveness_;
};

}  // namespace sixages
