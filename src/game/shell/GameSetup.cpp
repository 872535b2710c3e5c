#include "game/shell/GameSetup.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/scene/SceneContext.h"
#include "game/shell/EcsInstaller.h"
#include "game/simulation/LinkableView.h"
#include "game/world/config/AudioBase.h"
#include "game/world/config/CommonParamsBase.h"
#include "game/world/config/ConfigLoaders.h"
#include "game/world/config/FabricBase.h"
#include "game/world/config/FxBase.h"
#include "game/world/config/GameConfig.h"
#include "game/world/config/PrefabsBase.h"
#include "game/world/views/WorldViews.h"

namespace sixages::game {

void RegisterGameTypes() {
    LinkableView::RegisterType();
    SceneContext::RegisterType();
    RegisterWorldViews();
    InstallerRegistry::Register("EcsInstaller", [] { return std::make_shared<EcsInstaller>(); });
    InstallerRegistry::Register("GameServicesInstaller",
                                [] { return std::make_shared<GameServicesInstaller>(); });
}

void BindConfigurationAssets(Container& container, const std::string& assetsRoot) {
    container.BindInterfaces<PrefabsBase, IPrefabsBase>().FromInstance(
        std::make_shared<PrefabsBase>(LoadPrefabsBase(assetsRoot)));
    container.BindInterfaces<FabricBase, IFabricPrefabsBase>().FromInstance(
        std::make_shared<FabricBase>(LoadFabricBase(assetsRoot)));
    container.BindInterfaces<FxBase, IFxBase>().FromInstance(
        std::make_shared<FxBase>(LoadFxBase(assetsRoot)));
    container.BindInterfaces<AudioBase, IAudioBase>().FromInstance(
        std::make_shared<AudioBase>(LoadAudioBase(assetsRoot)));
    container.BindInterfaces<GameConfig, IGameConfig>().FromInstance(
        std::make_shared<GameConfig>(LoadGameConfig(assetsRoot)));
    container.BindInterfaces<CommonParamsBase, ICommonParamsBase>().FromInstance(
        std::make_shared<CommonParamsBase>(LoadCommonParamsBase(assetsRoot)));
}

}  // namespace sixages::game
