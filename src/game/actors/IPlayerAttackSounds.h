#pragma once
/// IPlayerAttackSounds: the sounds of the player's attacks that the combat systems ask for; the game's
/// sound listener (game/support/audio) plays them.

namespace sixages::game {

/// Called on the main thread, during the ECS run.
class IPlayerAttackSounds {
public:
    virtual ~IPlayerAttackSounds() = default;
    /// A melee attack starts: the swing.
    virtual void MeleeSwing() = 0;
    /// A gunfire attack lands with its shot effect: the shot.
    virtual void GunfireShot() = 0;
};

}  // namespace sixages::game
