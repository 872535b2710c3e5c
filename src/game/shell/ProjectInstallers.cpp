// The storage bindings keep their one home in ProjectStorageInstaller; this installer adds what the
// application needs on top of it. The manager is also bound as itself because the loading scene's bar
// reads its progress, which the interface does not offer.
#include "game/shell/ProjectInstallers.h"

#include <filesystem>
#include <memory>

#include "engine/app/Application.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/SceneContext.h"
#include "game/persistence/StorageInstaller.h"
#include "game/screens/ProjectUiInstaller.h"
#include "game/shell/GameSetup.h"
#include "game/shell/loading/SceneLoadingManager.h"
#include "game/simulation/signals/SignalInstaller.h"
#include "game/support/utils/Analytics.h"

namespace sixages::game {

void ProjectInstaller::InstallBindings(Container& container) {
    ProjectStorageInstaller().InstallBindings(container);
    Social::Initialize();
    container.BindInterfacesAndSelf<SceneLoadingManager, ISceneLoadingManager>().AsSingle();
}

void ProjectPrefabsInstaller::InstallBindings(Container& container) {
    BindConfigurationAssets(container, _assetsRoot);
}

void AnalyticsInstaller::InstallBindings(Container&) {
    const std::filesystem::path data = Application::PersistentDataPath();
    Analytics& analytics = Analytics::Instance();
    analytics.SetLogging(true);
    analytics.Initialize(Analytics::ReadApiKey(data / "settings.json"), data);
}

void StartApplicationProject(const std::string& assetsRoot) {
    Context& project = ProjectContext::Get();
    project.AddInstaller(std::make_shared<ProjectInstaller>());
    project.AddInstaller(std::make_shared<ProjectPrefabsInstaller>(assetsRoot));
    project.AddInstaller(std::make_shared<SignalInstaller>());
    project.AddInstaller(std::make_shared<ProjectUiInstaller>());
    project.AddInstaller(std::make_shared<AnalyticsInstaller>());
    project.Start();
}

}  // namespace sixages::game
