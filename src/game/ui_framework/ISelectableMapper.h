#pragma once
/// ISelectableMapper: remembers, per window of a layer, the control selected last and a default to fall
/// back on.

#include <string>

#include "engine/di/Container.h"

namespace sixages::game {

class CustomSelectable;

/// Windows are named by their Name; the forms with a window class resolve it from the mapper's container.
class ISelectableMapper {
public:
    virtual ~ISelectableMapper() = default;

    /// Registers window `name` with `defaultSelectable`, also as its remembered control; a name registered
    /// already is std::invalid_argument "[UiSelectableMapperManager] The Window(<name>) is already
    /// registered".
    virtual void Register(const std::string& name, CustomSelectable* defaultSelectable) = 0;
    /// Remembers `selectable` for window `name`; std::invalid_argument "The Window(<name>) must be
    /// registered first" when it is not registered.
    virtual void ChangeCurrent(const std::string& name, CustomSelectable* selectable) = 0;
    /// Forgets window `name`; nothing when it is not registered.
    virtual void Unregister(const std::string& name) = 0;
    /// The control remembered for `name`, replaced by the default when it was destroyed or is not
    /// interactable; null when the name is not registered.
    virtual CustomSelectable* Get(const std::string& name) = 0;

    /// Register with the name of window class TWindow.
    template <class TWindow>
    void Register(CustomSelectable* defaultSelectable) {
        Register(NameOf<TWindow>(), defaultSelectable);
    }
    /// ChangeCurrent with the name of window class TWindow.
    template <class TWindow>
    void ChangeCurrent(CustomSelectable* selectable) {
        ChangeCurrent(NameOf<TWindow>(), selectable);
    }
    /// Unregister with the name of window class TWindow.
    template <class TWindow>
    void Unregister() {
        Unregister(NameOf<TWindow>());
    }
    /// Get with the name of window class TWindow.
    template <class TWindow>
    CustomSelectable* Get() {
        return Get(NameOf<TWindow>());
    }

protected:
    /// The container window classes are resolved from.
    virtual Container& WindowContainer() = 0;

private:
    template <class TWindow>
    std::string NameOf() {
        return WindowContainer().Resolve<TWindow>()->Name();
    }
};

}  // namespace sixages::game
