/*
 * Keeps a snapshot of the last activated window's elements and resolves paths against it. Each
 * activation that carries a window replaces the snapshot, and the lookups go through FindElement,
 * which returns null for another window but lets a malformed path or an unknown element name
 * throw. Elements are held by pointer, so they must still exist when a lookup uses them.
 */
#include "game/ui_framework/UiMapperManager.h"

#include <stdexcept>
#include <utility>

#include "engine/di/SignalBus.h"
#include "game/ui_framework/IUiElement.h"
#include "game/ui_framework/IWindow.h"
#include "game/ui_framework/WindowSignals.h"

namespace sixages::game {

UiMapperManager::UiMapperManager(std::shared_ptr<SignalBus> signalBus, EWindowLayer windowLayer)
    : _signalBus(std::move(signalBus)), _windowLayer(windowLayer) {}

void UiMapperManager::Initialize() {
    _subscription = _signalBus->Subscribe<SignalActiveWindow>(
        [this](const SignalActiveWindow& signal) {
            // A signal without a window leaves the previous snapshot in place.
            if (signal.Window != nullptr) {
                _windowData.emplace(signal.Window->Name(), signal.Window->GetUiElements());
            }
        },
        _windowLayer);
}

void UiMapperManager::Dispose() {
    if (_subscription) {
        _subscription->Dispose();
    }
}

IUiElement* UiMapperManager::FindElement(const std::string& path) const {
    // Parsing comes first, so a malformed path throws even before a window has been activated.
    const Path parsed(path);
    if (!_windowData || _windowData->Name() != parsed.Window) {
        return nullptr;
    }
    return &_windowData->GetElement(parsed.Element);
}

void UiMapperManager::Highlight(const std::string& path) const {
    if (IUiElement* element = FindElement(path)) {
        element->Highlight();
    }
}

void UiMapperManager::Reset(const std::string& path) const {
    if (IUiElement* element = FindElement(path)) {
        element->Reset();
    }
}

int UiMapperManager::GetElementId(const std::string& path) const {
    IUiElement* element = FindElement(path);
    if (element == nullptr) {
        throw std::out_of_range("[UiMapperManager] No element at " + path);
    }
    return element->Id();
}

}  // namespace sixages::game
