#pragma once
/// ScreenFeedback: the game screens answering the player: the HUD's quest counters bump, flash and turn
/// gold (CounterBump) with a chime at their target, and saving from the in-game menu sounds its notice.

#include <memory>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"

namespace sixages::game {

class IFeedbackSounds;
class InGameMenuView;
class ResourceView;

/// Bound in the game scene beside the HUD and the in-game menu. Initialize puts a CounterBump on the
/// resource and the kill counter texts of the ResourceView, each reaching its target asking the sounds
/// for the target's chime, and has every press of the in-game menu's save button ask for the saved sound.
class ScreenFeedback final : public IInitializable {
public:
    using Dependencies = di::Deps<ResourceView, InGameMenuView, IFeedbackSounds>;
    ScreenFeedback(std::shared_ptr<ResourceView> hud, std::shared_ptr<InGameMenuView> menu,
                   std::shared_ptr<IFeedbackSounds> sounds);

    void Initialize() override;

private:
    std::shared_ptr<ResourceView> _hud;
    std::shared_ptr<InGameMenuView> _menu;
    std::shared_ptr<IFeedbackSounds> _sounds;
};

}  // namespace sixages::game
