#pragma once
/// Extra engine phases beside the container's tick: objects with the late-fixed role (after each physics
/// step) and with the gizmo role (the debug drawing pass), called in an order set by priorities per type.

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"

namespace sixages::game {

/// Runs after each physics step.
class ILateFixed {
public:
    virtual ~ILateFixed() = default;
    /// The object's step.
    virtual void LateFixed() = 0;
};

/// Draws debug shapes in the gizmo pass.
class IGizmoRenderable {
public:
    virtual ~IGizmoRenderable() = default;
    /// The object's drawing.
    virtual void GizmoRender() = 0;
};

/// The priority of every object of the role that is a T (its class, a base class or an interface).
template <class TRole>
struct RolePriority {
    std::function<bool(const TRole&)> matches;
    int priority;

    /// The pair for type T.
    template <class T>
    static RolePriority Of(int value) {
        return {[](const TRole& object) { return dynamic_cast<const T*>(&object) != nullptr; }, value};
    }
};

/// Holds the objects of a role ordered by priority (lower first, 0 without a match, ties in the role list's
/// order) and calls them in that order. Kind names the manager in errors.
template <class TRole, void (TRole::*Call)(), const char* Kind>
class RoleManager {
public:
    /// std::invalid_argument "[<kind>] <type> has two priorities" when the pairs matching one object give
    /// different values.
    RoleManager(std::vector<std::shared_ptr<TRole>> objects,
                const std::vector<RolePriority<TRole>>& priorities) {
        std::vector<std::pair<int, std::shared_ptr<TRole>>> ranked;
        for (auto& object : objects) {
            ranked.emplace_back(PriorityOf(*object, priorities), std::move(object));
        }
        std::ranges::stable_sort(ranked, {}, &std::pair<int, std::shared_ptr<TRole>>::first);
        for (auto& entry : ranked) {
            _objects.push_back(std::move(entry.second));
        }
    }

    /// Calls every object in order; an exception stops the pass and comes out as std::runtime_error
    /// "[<kind>] <type>: <what>".
    void Run() const {
        for (const auto& object : _objects) {
            try {
                ((*object).*Call)();
            } catch (const std::exception& e) {
                throw std::runtime_error(std::string("[") + Kind + "] " + TypeName(typeid(*object)) + ": " +
                                         e.what());
            }
        }
    }
    /// The objects in calling order.
    const std::vector<std::shared_ptr<TRole>>& Objects() const { return _objects; }

private:
    static int PriorityOf(const TRole& object, const std::vector<RolePriority<TRole>>& priorities) {
        std::set<int> found;
        for (const auto& pair : priorities) {
            if (pair.matches(object)) {
                found.insert(pair.priority);
            }
        }
        if (found.size() > 1) {
            throw std::invalid_argument(std::string("[") + Kind + "] " + TypeName(typeid(object)) +
                                        " has two priorities");
        }
        return found.empty() ? 0 : *found.begin();
    }

    std::vector<std::shared_ptr<TRole>> _objects;
};

inline constexpr char kLateFixedManager[] = "LateFixedManager";
inline constexpr char kGizmoRenderableManager[] = "GizmoRenderableManager";

/// The late-fixed objects in priority order; OnLateFixed runs them.
class LateFixedManager : public RoleManager<ILateFixed, &ILateFixed::LateFixed, kLateFixedManager> {
public:
    using RoleManager::RoleManager;
    /// One late-fixed pass.
    void OnLateFixed() const { Run(); }
};

/// The gizmo objects in priority order; OnDrawGizmos runs them.
class GizmoRenderableManager
    : public RoleManager<IGizmoRenderable, &IGizmoRenderable::GizmoRender, kGizmoRenderableManager> {
public:
    using RoleManager::RoleManager;
    /// One gizmo pass.
    void OnDrawGizmos() const { Run(); }
};

}  // namespace sixages::game
