// The storage bindings keep their one home in ProjectStorageInstaller; this installer adds what the
// application needs on top of it. The default manager is also bound as itself because the loading scene's
// bar reads its progress, which the interface does not offer; a substitute has no bar. The helpers'
// behaviours belong to the project, so their objects are kept across scene loads.
#include "game/shell/ProjectInstallers.h"

#include <filesystem>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/UserFiles.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Unowned.h"
#include "game/persistence/StorageInstaller.h"
#include "game/shell/GameSetup.h"
#include "game/shell/PriorityRoles.h"
#include "game/shell/ResourceSubstitute.h"
#include "game/shell/RoleDrivers.h"
#include "game/shell/loading/SceneLoadingManager.h"
#include "game/support/utils/Analytics.h"

namespace sixages::game {
namespace {

template <class T>
void BindNewComponentOnNewObject(Container& container, const char* name) {
    container.Bind<T>()
        .FromFactory(
            [name](Container&) { return Unowned(Scene::Persistent().CreateObject(name).AddComponent<T>()); })
        .NonLazy();
}

}  // namespace

void ProjectInstaller::InstallBindings(Container& container) {
    ProjectStorageInstaller().InstallBindings(container);
    Social::Initialize();
    ResourceSubstitute::BindSubstituteInterfacesTo<ISceneLoadingManager, SceneLoadingManager,
                                                   SceneLoadingManager>(container);
    ResourceSubstitute::BindFromSubstitute<IUserFiles>(container, PlatformUserFiles());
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

void HelpersInstaller::InstallBindings(Container& container) {
    container.Bind<GuiRenderableManager>().AsSingle();
    BindNewComponentOnNewObject<GuiRenderer>(container, "GuiRenderer");
    container.Bind<GizmoRenderableManager>().AsSingle();
    BindNewComponentOnNewObject<GizmoRenderer>(container, "GizmoRenderer");
}

}  // namespace sixages::game
