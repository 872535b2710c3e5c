#pragma once
/// ResourceViewController: the level quest: counts collected resources and knocked-out enemies, shows and
/// stores the counts, and ends the level when both targets are met.

#include <cstdint>
#include <memory>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "game/screens/hud/ResourceView.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiController.h"

namespace sixages {
class SignalBus;
class Text;
class World;
}  // namespace sixages

namespace sixages::game {

class IGameConfig;
struct CommonPlayerData;
template <class T>
class ICommonPlayerDataService;
struct SignalCollectResource;
struct SignalKilledEnemies;

/// The first controller of the HUD. The counts live in the player's progress record between runs and
/// here while the HUD exists; each shown HUD reloads them. A count beyond its target is kept here but
/// neither stored nor shown. When both targets are met it logs "Level Complete", resets and stores both
/// counts, stops play and opens FinishPopUpWindow on the Local layer. A signal that comes before the HUD
/// was first shown loads the record first. Main thread only.
class ResourceViewController final : public UiController<ResourceView>, public IInitializable {
public:
    using Dependencies = di::Deps<World, SignalBus, IGameConfig, ICommonPlayerDataService<CommonPlayerData>>;
    using Interfaces = BoundInterfaces<IInitializable>;

    /// Stops play in `world`, listens and opens windows on `signalBus` (SignalCollectResource,
    /// SignalKilledEnemies and SignalFinishEvolution declared there or on a parent), takes the targets from
    /// `gameConfig` and the counts from `playerData`.
    ResourceViewController(std::shared_ptr<World> world, std::shared_ptr<SignalBus> signalBus,
                           std::shared_ptr<IGameConfig> gameConfig,
                           std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData);

    /// Subscribes OnCollectResource, OnKill and NewEvolution to their signals, for the life of the view's
    /// scene object.
    void Initialize() override;

    /// Adds the signal's amount to the resource count, checks the quest, then stores and shows the count
    /// unless it is beyond its target.
    void OnCollectResource(const SignalCollectResource& signal);
    /// The same for the kill count.
    void OnKill(const SignalKilledEnemies& signal);
    /// Takes the targets of the record's (already advanced) level; the texts follow at the next show.
    void NewEvolution();
    /// When `resource` and `kills` both reach their targets: completes the level as described above.
    void CheckLevelQuest(std::int32_t resource, std::int32_t kills);

protected:
    /// Loads the record, the level's targets and icon, and shows both counts.
    void OnShow() override;

private:
    void LoadProgress();
    void EnsureLoaded();
    void LoadTargets();
    // Adds `amount` to `count` (one of the two counts), checks the quest, then stores the count in `stored`
    // and shows it in the view's `text` unless it is beyond `target`.
    void AddToCount(std::int32_t& count, std::int32_t amount, const std::int32_t& target,
                    std::int32_t CommonPlayerData::*stored, Text& (ResourceView::*text)() const);
    static void ShowCount(Text& text, std::int32_t count, std::int32_t target);

    std::shared_ptr<World> _world;
    std::shared_ptr<SignalBus> _signalBus;
    std::shared_ptr<IGameConfig> _gameConfig;
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> _playerData;
    std::shared_ptr<CommonPlayerData> commonPlayerData;
    std::int32_t amountResource = 0;
    std::int32_t killedEnemies = 0;
    std::int32_t maxResource = 0;
    std::int32_t maxKills = 0;
};

}  // namespace sixages::game
