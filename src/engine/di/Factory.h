#pragma once
/// IFactory: the interface through which code asks for new objects of a type, with zero to three arguments.

#include <memory>

namespace sixages {

/// Makes a T from `Args`; a factory may return null to say it has nothing to give.
template <class T, class... Args>
requires(sizeof...(Args) <= 3) class IFactory {
public:
    virtual ~IFactory() = default;
    /// A new (or chosen) object, or null.
    virtual std::shared_ptr<T> Create(Args... args) = 0;
};

}  // namespace sixages
