#pragma once
/// The main menu: Continue, New game and Exit; New game has the focus first.

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/scene/Ref.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiController.h"
#include "game/ui_framework/UiMarkers.h"
#include "game/ui_framework/UiView.h"
#include "game/ui_framework/WindowBase.h"

namespace sixages::game {

class CustomButton;
class ISceneLoadingManager;

/// Template fields: "Continue", "NewGame", "Exit" (CustomButtons).
class MainMenuView final : public UiView {
public:
    CustomButton& Continue() const { return *_continue; }
    CustomButton& NewGame() const { return *_newGame; }
    CustomButton& Exit() const { return *_exit; }
    /// Registers the type for templates as "MainMenuView".
    static void RegisterType();

private:
    Ref<CustomButton> _continue;
    Ref<CustomButton> _newGame;
    Ref<CustomButton> _exit;
};

/// Continue and New game both load "Game", then save a fresh progress record; Exit quits. Main thread
/// only.
class MainMenuViewController final : public UiController<MainMenuView>,
                                     public IInitializable,
                                     public IDefaultSelectable {
public:
    using Dependencies = di::Deps<ISceneLoadingManager, ICommonPlayerDataService<CommonPlayerData>>;
    using Interfaces = BoundInterfaces<IInitializable>;
    MainMenuViewController(std::shared_ptr<ISceneLoadingManager> sceneLoadingManager,
                           std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData);
    /// Wires the three buttons for the life of their objects.
    void Initialize() override;
    /// New game.
    CustomSelectable* DefaultSelectable() const override;
    /// Loads "Game", then saves a fresh progress record (which the service caches at once).
    void OnNewGame();
    /// As OnNewGame.
    void OnContinue();

private:
    std::shared_ptr<ISceneLoadingManager> _sceneLoadingManager;
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> _playerData;
};

/// A full window of the Local layer called "MainMenu" that back never closes; it registers New game with
/// its layer's selectable mapper, so the focus starts there.
class MainMenuWindow final : public WindowBase, public INoneBack {
public:
    std::string Name() const override { return "MainMenu"; }

protected:
    void AddControllers() override;
};

}  // namespace sixages::game
