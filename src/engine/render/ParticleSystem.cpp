// Each frame first ages and moves the live particles, then emits the new ones, so a particle born this frame
// is drawn where it was born. Bursts fire when the cycle time passes their time, including across the wrap
// of a looping cycle. The generator is a xorshift seeded from the instance id: reproducible in a fixed-seed
// run and independent of the gameplay's draws from the global Random.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/render/ActiveList.h"
#include "engine/scene/Transform.h"

namespace sixages {

namespace {

// Floor for the cycle length and particle lifetime, which are both used as divisors.
constexpr float kMinDuration = 1e-3f;

}  // namespace

ParticleSystem::ParticleSystem() : ParticleSystem(ParticleSettings{}) {}

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : settings_(std::move(settings)), randomState_(0x9E3779B9u ^ static_cast<std::uint32_t>(InstanceId())) {}

void ParticleSystem::SetSettings(ParticleSettings settings) {
    // Size, colours and gravity are read from here every frame, so live particles take on the new
    // values at once; the cycle time runs on.
    settings_ = std::move(settings);
}

void ParticleSystem::Play() {
    if (settings_.sleepWhenDone) {
        SetEnabled(true);
    }
    playing_ = true;
    cycleTime_ = 0.0f;
    emissionDebt_ = 0.0f;
}

// Not a pause: the next Play starts the cycle at 0 again.
void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const Transform& transform = GetTransform();
    const Vector3 origin = transform.Position();
    const Quaternion rotation = transform.Rotation();
    // Measured once, before the loop adds particles. With a maximum of 1000 and 990 alive,
    // Emit(25) makes 10 and drops the other 15.
    const int room = std::max(settings_.maxParticles - ParticleCount(), 0);
    for (int i = 0; i < std::min(count, room); ++i) {
        particles_.push_back({origin, rotation * RandomDirection() * settings_.startSpeed, 0.0f,
                              std::max(settings_.startLifetime, kMinDuration)});
    }
}

void ParticleSystem::AppendSprites(Vector3 right, Vector3 up, std::vector<SpriteInstance>& out) const {
    const float endSize = settings_.endSize < 0.0f ? settings_.startSize : settings_.endSize;
    for (const Particle& p : particles_) {
        // Stays below 1, because Age removes a particle once its age reaches its lifetime.
        const float life = p.age / p.lifetime;
        const Color color = Color::Lerp(settings_.startColor, settings_.endColor, life);
        // Sizes are diameters and the sprite takes half extents: from 0.25 to 0.75, a particle
        // halfway through life is 0.5 wide and gets 0.25.
        const float half = Mathf::Lerp(settings_.startSize, endSize, life) * 0.5f;
        out.push_back({p.position, right * half, up * half, color});
    }
}

void ParticleSystem::Awake() {
    if (settings_.playOnAwake) {
        Play();
    }
}

void ParticleSystem::Update() {
    const float dt = Time::DeltaTime();
    Age(dt);
    if (playing_) {
        EmitFor(dt);
    }
    // Tested last, since EmitFor may have just ended the cycle or added particles that must still
    // live out their lives.
    if (settings_.sleepWhenDone && !playing_ && particles_.empty()) {
        SetEnabled(false);
    }
}

void ParticleSystem::Age(float dt) {
    const Vector3 fall = Vector3::Down() * (settings_.gravity * dt);
    std::erase_if(particles_, [dt](Particle& p) { return (p.age += dt) >= p.lifetime; });
    for (Particle& p : particles_) {
        // Velocity changes before position, so this frame's gravity already counts in this frame's
        // move.
        p.velocity += fall;
        p.position += p.velocity * dt;
    }
}

void ParticleSystem::EmitFor(float dt) {
    const float duration = std::max(settings_.duration, kMinDuration);
    float end = cycleTime_ + dt;
    FireBursts(cycleTime_, std::min(end, duration));
    // Carries the fraction of a particle over to later frames. At 10 per second and 0.016 s frames
    // the debt grows by 0.16, so the seventh frame reaches 1.12, emits one and keeps 0.12.
    emissionDebt_ += settings_.emissionRate * dt;
    const float whole = std::floor(emissionDebt_);
    emissionDebt_ -= whole;
    Emit(static_cast<int>(whole));
    if (end >= duration) {
        if (!settings_.looping) {
            playing_ = false;
            return;
        }
        // With a duration of 1, a cycle time of 0.9 and a step of 0.25, the bursts in 0.9 to 1
        // have fired above; end becomes 0.15 and those in 0 to 0.15 fire here.
        end = std::fmod(end, duration);
        FireBursts(0.0f, end);
    }
    cycleTime_ = end;
}

void ParticleSystem::FireBursts(float from, float to) {
    for (const ParticleBurst& burst : settings_.bursts) {
        // Includes from but not to, so a burst on the border of two frames fires in the second one
        // only.
        if (burst.time >= from && burst.time < to) {
            Emit(burst.count);
        }
    }
}

Vector3 ParticleSystem::RandomDirection() {
    const float cosMax = std::cos(Mathf::Deg2Rad * Mathf::Clamp(settings_.coneAngle, 0.0f, 180.0f));
    // Equal steps of z cover equal areas of a sphere, so directions spread evenly over the cone
    // instead of crowding at its axis. A coneAngle of 60 gives z from 0.5 to 1, and 180 gives the
    // full -1 to 1.
    const float z = 1.0f - RandomUnit() * (1.0f - cosMax);
    const float ring = std::sqrt(std::max(1.0f - z * z, 0.0f));
    const float angle = 2.0f * Mathf::Pi * RandomUnit();
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

float ParticleSystem::RandomUnit() {
    randomState_ ^= randomState_ << 13;
    randomState_ ^= randomState_ >> 17;
    randomState_ ^= randomState_ << 5;
    // Keeps the top 24 bits, which a float holds exactly, and divides by 2 to the 24th, so the
    // result can be 0 but never rounds up to 1.
    return static_cast<float>(randomState_ >> 8) / 16777216.0f;
}

void ParticleSystem::OnEnable() {
    ActiveList<ParticleSystem>::Add(this);
}

void ParticleSystem::OnDisable() {
    ActiveList<ParticleSystem>::Remove(this);
}

}  // namespace sixages
