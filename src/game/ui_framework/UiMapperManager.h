#pragma once
/// UiMapperManager: addresses the elements of a layer's most recently activated window by path
/// ("<window>.<element>"), to highlight them or read their ids.

#include <memory>
#include <optional>
#include <string>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/Disposable.h"
#include "game/ui_framework/EWindowLayer.h"
#include "game/ui_framework/UiModels.h"

namespace sixages {
class SignalBus;
}  // namespace sixages

namespace sixages::game {

/// From Initialize to Dispose it rebuilds its WindowData from every SignalActiveWindow of its layer. Paths
/// that do not parse throw as Path does; an element name absent from the window throws as WindowData
/// does. Main thread only.
class UiMapperManager final : public IInitializable, public IDisposable {
public:
    using Dependencies = di::Deps<SignalBus>;
    UiMapperManager(std::shared_ptr<SignalBus> signalBus, EWindowLayer windowLayer);

    void Initialize() override;
    void Dispose() override;

    /// The elements of the window activated last; none before the first activation.
    const std::optional<WindowData>& GetWindowData() const { return _windowData; }
    /// The element at `path`; null when the path names another window than the one activated last.
    IUiElement* FindElement(const std::string& path) const;
    /// Highlights the element at `path`, if found.
    void Highlight(const std::string& path) const;
    /// Takes the highlight from the element at `path`, if found.
    void Reset(const std::string& path) const;
    /// The id of the element at `path`; std::out_of_range when it is not found.
    int GetElementId(const std::string& path) const;

private:
    std::shared_ptr<SignalBus> _signalBus;
    EWindowLayer _windowLayer;
    DisposablePtr _subscription;
    std::optional<WindowData> _windowData;
};

}  // namespace sixages::game
