#pragma once
/// The main menu's save file pair, "Export save" and "Import save", shown only where the platform can hand
/// files to the player and take them back (the browser).

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/scene/Ref.h"
#include "game/support/audio/UiSound.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiController.h"
#include "game/ui_framework/UiView.h"

namespace sixages {
class IUserFiles;
class Text;
}  // namespace sixages

namespace sixages::game {

class CustomButton;
class ISceneLoadingManager;
class SaveFileTransfer;

/// Template fields: "Export", "Import" (CustomButtons) and "Status" (the Text that says how it went).
class SaveFilesView final : public UiView {
public:
    CustomButton& Export() const { return *_export; }
    CustomButton& Import() const { return *_import; }
    sixages::Text& Status() const { return *_status; }
    /// Registers the type for templates as "SaveFilesView".
    static void RegisterType();

private:
    Ref<CustomButton> _export;
    Ref<CustomButton> _import;
    Ref<sixages::Text> _status;
};

/// Export offers the progress and the saved world as one file; Import reads a file the player picks and,
/// when it passes every check of the stored files, stores it and reloads the menu on it (Continue then goes
/// on from it). A refused or unreadable file changes nothing and the status line says why. Main thread only.
class SaveFilesViewController final : public UiController<SaveFilesView>,
                                      public IInitializable,
                                      public IKvUiSoundPlayable {
public:
    /// The status line after an export.
    static constexpr const char* kExported = "Saved as ";
    /// The start of the status line for a refused file.
    static constexpr const char* kRefused = "Cannot import that file: ";

    using Dependencies = di::Deps<IUserFiles, SaveFileTransfer, ISceneLoadingManager>;
    using Interfaces = BoundInterfaces<IInitializable, IKvUiSoundPlayable>;
    SaveFilesViewController(std::shared_ptr<IUserFiles> files, std::shared_ptr<SaveFileTransfer> transfer,
                            std::shared_ptr<ISceneLoadingManager> sceneLoadingManager);
    /// Wires the two buttons for the life of their objects.
    void Initialize() override;
    /// Hands the save file to the player.
    void OnExport();
    /// Asks the player for a save file.
    void OnImport();
    /// Both buttons click.
    std::vector<UiSoundField> UiSoundFields() const override;

protected:
    /// Clears the status line.
    void OnShow() override;

private:
    void Imported(const std::string& bytes, const std::string& error);

    std::shared_ptr<IUserFiles> _files;
    std::shared_ptr<SaveFileTransfer> _transfer;
    std::shared_ptr<ISceneLoadingManager> _sceneLoadingManager;
    // Lets an upload that is answered after the menu has gone find nobody to tell.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace sixages::game
