#pragma once
/// ParticleSystem: a small CPU particle effect (sparks, puffs, muzzle flashes) drawn as camera-facing soft
/// discs.

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/DeviceTypes.h"
#include "engine/scene/Behaviour.h"

namespace sixages {

/// A number of particles emitted at once at a time within the emission cycle.
struct ParticleBurst {
    /// When, from the start of the cycle. [Units: s] [Limit: >= 0]
    float time = 0.0f;
    /// How many. [Limit: >= 0]
    int count = 10;
};

/// What an effect emits and how its particles live.
struct ParticleSettings {
    /// Length of one emission cycle. [Units: s] [Limit: > 0]
    float duration = 1.0f;
    /// Starts the next cycle when one ends; otherwise emission stops after one cycle.
    bool looping = true;
    /// Starts playing when the effect first wakes.
    bool playOnAwake = true;
    /// How long each particle lives. [Units: s] [Limit: > 0]
    float startLifetime = 1.0f;
    /// Speed at emission. [Units: world units per second]
    float startSpeed = 2.0f;
    /// Diameter of each particle. [Units: world]
    float startSize = 0.25f;
    /// Diameter at death; the size grows or shrinks from start to end over each particle's life; negative
    /// keeps startSize. [Units: world]
    float endSize = -1.0f;
    /// Colour at birth.
    Color startColor = Color::White();
    /// Colour at death; the colour blends from start to end over each particle's life.
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    /// Downward acceleration. [Units: world units per second squared]
    float gravity = 0.0f;
    /// Particles emitted per second while playing. [Limit: >= 0]
    float emissionRate = 10.0f;
    /// Extra particles at given times of each cycle.
    std::vector<ParticleBurst> bursts;
    /// Half-angle of the cone round the object's +Z that particles leave in; 180 sends them every way.
    /// [Units: degrees] [Range: 0..180]
    float coneAngle = 25.0f;
    /// Most particles alive at once; emission waits while there are this many. [Limit: >= 0]
    int maxParticles = 1000;
    /// Switches the effect off once it has stopped emitting and its last particle has died, so an effect
    /// waiting for its next Play costs the frame nothing; Play switches it on again.
    bool sleepWhenDone = false;
};

/// Particles leave the object's position and then move in world space, so moving the object leaves them
/// behind. Simulated in the update phase by the frame's DeltaTime while the effect runs. Random directions
/// come from the effect's own generator, never from the global Random that gameplay draws from.
class ParticleSystem final : public Behaviour {
public:
    /// An effect with the default settings.
    ParticleSystem();
    /// An effect with `settings`.
    explicit ParticleSystem(ParticleSettings settings);

    /// The settings in use.
    const ParticleSettings& Settings() const { return settings_; }
    /// Changes the settings; live particles keep their own lifetime and velocity.
    void SetSettings(ParticleSettings settings);

    /// Starts emitting from the beginning of a cycle (again, if it was playing); switches the effect on if
    /// it sleeps.
    void Play();
    /// Stops emitting; live particles live out their lives.
    void Stop();
    /// Removes every live particle.
    void Clear();
    /// Emits `count` particles now, playing or not, up to the maximum. [Limit: >= 0]
    void Emit(int count);
    /// Whether it is emitting.
    bool IsPlaying() const { return playing_; }
    /// Particles alive now.
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    /// Appends one disc per live particle facing a camera whose right and up are `right` and `up` (unit).
    void AppendSprites(Vector3 right, Vector3 up, std::vector<SpriteInstance>& out) const;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    void Age(float dt);
    void EmitFor(float dt);
    void FireBursts(float from, float to);
    Vector3 RandomDirection();
    float RandomUnit();

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float emissionDebt_ = 0.0f;
    std::uint32_t randomState_;
};

}  // namespace sixages
