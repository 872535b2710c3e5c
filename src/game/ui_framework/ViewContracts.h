#pragma once
/// Contracts of the items that element collections create: parameters, keys and factories.

namespace sixages::game {

/// An item that receives its data right after it is created. [Limit: 1 to 7 parameters]
template <class... TParams>
class IParametrizedView {
    static_assert(sizeof...(TParams) >= 1 && sizeof...(TParams) <= 7, "one to seven parameters");

public:
    virtual ~IParametrizedView() = default;
    /// Takes the item's data.
    virtual void Parametrize(TParams... params) = 0;
};

/// An item of a keyed collection, filed under the key it reports.
template <class TKey>
class IUniqueView {
public:
    virtual ~IUniqueView() = default;
    /// The key the item is filed under.
    virtual TKey Key() const = 0;
};

/// Makes TView items from the parameters (for keyed collections the key first). [Limit: 0 to 7 parameters]
template <class TView, class... TParams>
class IUiFactory {
    static_assert(sizeof...(TParams) <= 7, "at most seven parameters");

public:
    virtual ~IUiFactory() = default;
    /// A new item, owned by its scene object.
    virtual TView* Create(TParams... params) = 0;
};

}  // namespace sixages::game
