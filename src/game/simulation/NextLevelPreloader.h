#pragma once
/// NextLevelPreloader: reads the object templates of the level after the current one while it is played,
/// one a frame, so the frame that makes the next level's scene objects does not also read their files.

#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/world/config/TemplateRef.h"

namespace sixages::game {

class IFabricPrefabsBase;

/// Ticked by the game scene. The templates go into the main PrefabLibrary, which keeps them until the
/// scene changes; reading them draws no random numbers, so a seeded run plays as it would without.
class NextLevelPreloader final : public ITickable {
public:
    using Dependencies = di::Deps<IFabricPrefabsBase, ICommonPlayerDataService<CommonPlayerData>>;
    /// The level played is CommonPlayerData.CurrentLevel, read every frame.
    NextLevelPreloader(std::shared_ptr<IFabricPrefabsBase> fabric,
                       std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> commonData);

    /// Reads at most one template of the next level that the library does not hold yet; nothing after the
    /// last level. A template that fails to read is left for the spawn that needs it to report.
    void Tick() override;

private:
    std::shared_ptr<IFabricPrefabsBase> _fabric;
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> _commonData;
    int _level = -1;                    // the level whose templates are read
    std::vector<TemplateRef> _pending;  // its templates not yet read, the next last
};

}  // namespace sixages::game
