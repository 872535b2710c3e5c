/*
 * Spreads the next level's template reads over frames: a level change rebuilds the pending list,
 * and later ticks work it down, one load attempt at a time.
 */
#include "game/simulation/NextLevelPreloader.h"

#include <algorithm>
#include <utility>

#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/TemplateError.h"
#include "game/world/config/ConfigEnums.h"
#include "game/world/config/FabricBase.h"

namespace sixages::game {

NextLevelPreloader::NextLevelPreloader(std::shared_ptr<IFabricPrefabsBase> fabric,
                                       std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> commonData)
    : _fabric(std::move(fabric)), _commonData(std::move(commonData)) {}

void NextLevelPreloader::Tick() {
    const int next = _commonData->GetData()->CurrentLevel + 1;
    if (next != _level) {
        _level = next;
        _pending =
            next >= 0 && next < kLevelCount ? _fabric->LevelTemplates(next) : std::vector<TemplateRef>{};
        // Reversed so that pop_back takes templates in their listed order: A, B, C is stored as C,
        // B, A.
        std::reverse(_pending.begin(), _pending.end());
    }
    PrefabLibrary& library = PrefabLibrary::Main();
    while (!_pending.empty()) {
        const TemplateRef read = std::move(_pending.back());
        // Removed before loading, so a template that fails is not retried every frame.
        _pending.pop_back();
        if (library.Holds(read.path)) {
            // Held templates cost no read: if A is held, B loads in this same tick.
            continue;
        }
        try {
            library.Load(read.path);
        } catch (const TemplateError&) {
            // the spawn that needs it fails with the same error where it can be seen
        }
        return;
    }
}

}  // namespace sixages::game
