#pragma once
/// UiSelectableMapperManager: the selection memory of one window layer: it selects a window's remembered
/// control whenever the window gets the focus.

#include <map>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Ref.h"
#include "game/ui_framework/EWindowLayer.h"
#include "game/ui_framework/ISelectableMapper.h"

namespace sixages {
class SignalBus;
}  // namespace sixages

namespace sixages::game {

class WindowState;

/// From Initialize to Dispose: on SignalFocusWindow of its layer, selects Get(window name) through the
/// event system and calls its select handler directly (so the selected look shows even when the event
/// system had it already); on every CustomSelectable selection, remembers it for the layer's current
/// window when that window is registered. Windows never registered get nothing. Main thread only.
class UiSelectableMapperManager final : public ISelectableMapper, public IInitializable, public IDisposable {
public:
    /// Injected: the context's bus, its container and its WindowState; then the layer.
    using Dependencies = di::Deps<SignalBus, Container, WindowState>;

    UiSelectableMapperManager(std::shared_ptr<SignalBus> signalBus, Container& container,
                              std::shared_ptr<WindowState> windowState, EWindowLayer windowLayer);

    void Register(const std::string& name, CustomSelectable* defaultSelectable) override;
    void ChangeCurrent(const std::string& name, CustomSelectable* selectable) override;
    void Unregister(const std::string& name) override;
    CustomSelectable* Get(const std::string& name) override;
    using ISelectableMapper::ChangeCurrent;
    using ISelectableMapper::Get;
    using ISelectableMapper::Register;
    using ISelectableMapper::Unregister;

    /// Subscribes to the layer's focus signal and to every selection.
    void Initialize() override;
    /// Ends both.
    void Dispose() override;

protected:
    Container& WindowContainer() override { return _container; }

private:
    void Restore(const std::string& windowName);
    void Remember(CustomSelectable* selected);

    std::shared_ptr<SignalBus> _signalBus;
    Container& _container;
    std::shared_ptr<WindowState> _windowState;
    EWindowLayer _windowLayer;
    std::map<std::string, Ref<CustomSelectable>> _defaultSelectables;
    std::map<std::string, Ref<CustomSelectable>> _lastSelectables;
    CompositeDisposable _disposables;
};

}  // namespace sixages::game
