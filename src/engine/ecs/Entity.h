#pragma once
/// Entity handles: an index into a World, the generation it was created with, and the World itself.

#include <cstdint>

namespace sixages {

class World;

/// A handle to an entity. Copyable and cheap; it goes stale (IsAlive false) once the entity is destroyed,
/// even if its index is reused. Component access is defined in World.h.
class Entity {
public:
    /// The null handle: no World, never alive.
    Entity() = default;
    Entity(World* world, std::int32_t index, std::uint32_t generation)
        : world_(world), index_(index), generation_(generation) {}

    /// Index of the entity's slot in its World.
    std::int32_t Index() const { return index_; }
    /// Generation of the slot when this handle was made; 0 for the null handle.
    std::uint32_t Generation() const { return generation_; }
    /// Whether this is the null handle.
    bool IsNull() const { return world_ == nullptr; }
    /// Whether the entity still exists (its slot has not been freed since the handle was made).
    bool IsAlive() const;

    /// Get-or-add: the entity's T, added with default fields if it was missing.
    template <class T>
    T& Get() const;
    /// Whether the entity has a T.
    template <class T>
    bool Has() const;
    /// Removes T; removing the last component destroys the entity. [Limit: IsAlive()]
    template <class T>
    void Del() const;
    /// Removes every component, last added first, and frees the entity. [Limit: IsAlive()]
    void Destroy() const;
    /// Number of components the entity has.
    std::int32_t ComponentsCount() const;

    bool operator==(const Entity&) const = default;

private:
    World* world_ = nullptr;
    std::int32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace sixages
