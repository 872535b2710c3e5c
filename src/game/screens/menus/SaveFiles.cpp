/*
 * Moves the saved game between the game's store and a file in the player's hands, and tells the
 * outcome on one status line. Export finishes within the click, while import only asks for a file
 * and ends later in a callback that leads to Imported. A refusal goes to the log and the status
 * line; a success reloads the scene instead. The buttons do nothing until Initialize has bound
 * them.
 */
#include "game/screens/menus/SaveFiles.h"

#include "engine/app/UserFiles.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/persistence/SaveFileTransfer.h"
#include "game/shell/loading/ISceneLoadingManager.h"
#include "game/support/audio/GameSounds.h"
#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/CustomUIComponentExtensions.h"

namespace sixages::game {

void SaveFilesView::RegisterType() {
    ComponentRegistry::Main()
        .Register<SaveFilesView>("SaveFilesView")
        .Field("Export", &SaveFilesView::_export)
        .Field("Import", &SaveFilesView::_import)
        .Field("Status", &SaveFilesView::_status);
}

SaveFilesViewController::SaveFilesViewController(std::shared_ptr<IUserFiles> files,
                                                 std::shared_ptr<SaveFileTransfer> transfer,
                                                 std::shared_ptr<ISceneLoadingManager> sceneLoadingManager)
    : _files(std::move(files)),
      _transfer(std::move(transfer)),
      _sceneLoadingManager(std::move(sceneLoadingManager)) {}

void SaveFilesViewController::Initialize() {
    CustomUIComponentExtensions::BindClick(View->Export(), [this] { OnExport(); });
    CustomUIComponentExtensions::BindClick(View->Import(), [this] { OnImport(); });
}

std::vector<UiSoundField> SaveFilesViewController::UiSoundFields() const {
    return {UiSound(&View->Export(), GameSounds::kClick), UiSound(&View->Import(), GameSounds::kClick)};
}

// Without this, the result of an earlier export or import would still stand when the menu is shown
// again.
void SaveFilesViewController::OnShow() {
    View->Status().SetText("");
}

void SaveFilesViewController::OnExport() {
    _files->Export(SaveFileTransfer::kFileName, _transfer->Write());
    View->Status().SetText(std::string(kExported) + SaveFileTransfer::kFileName);
}

void SaveFilesViewController::OnImport() {
    // The answer may come after this controller is destroyed. The weak copy of _alive expires with
    // the controller, so it is tested before `this` is used.
    _files->Import(SaveFileTransfer::kMaxBytes, [this, alive = std::weak_ptr<bool>(_alive)](
                                                    const std::string& bytes, const std::string& error) {
        if (!alive.expired())
            Imported(bytes, error);
    });
}

void SaveFilesViewController::Imported(const std::string& bytes, const std::string& error) {
    // An error from the file request wins and the bytes are then not read. Otherwise Read gives
    // back a reason only when it refuses them.
    const std::optional<std::string> refusal = error.empty() ? _transfer->Read(bytes) : error;
    if (refusal) {
        Log::Error(std::string(kRefused) + *refusal);
        View->Status().SetText(std::string(kRefused) + *refusal);
        return;
    }
    Log::Info("Imported a saved game");
    _sceneLoadingManager->ReloadScene();
}

}  // namespace sixages::game
