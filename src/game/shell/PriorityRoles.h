#pragma once
/// Extra engine phases beside the container's tick: objects with the late-fixed role (after each physics
/// step), the gizmo role (the debug drawing pass) and the GUI role (the immediate-mode GUI pass), called in
/// an order set by priorities per type.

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
#include "engine/di/Deps.h"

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

/// Draws in the immediate-mode GUI pass, once per frame.
class IGuiRenderable {
public:
    virtual ~IGuiRenderable() = default;
    /// The object's drawing.
    virtual void GuiRender() = 0;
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
/// order) and calls them in that order. Kind names the manager in errors. A container makes it from every
/// object of the role and every RolePriority<TRole> it binds (none: all at 0).
template <class TRole, void (TRole::*Call)(), const char* Kind>
class RoleManager {
public:
    using Dependencies = di::Deps<di::All<TRole>, di::All<RolePriority<TRole>>>;

    /// std::invalid_argument "[<kind>] <type> has two priorities" when the pairs matching one object give
    /// different values.
    explicit RoleManager(std::vector<std::shared_ptr<TRole>> objects,
                         const std::vector<RolePriority<TRole>>& priorities = {}) {
        std::vector<std::pair<int, std::shared_ptr<TRole>>> ranked;
        for (auto& object : objects) {
            ranked.emplace_back(PriorityOf(*object, priorities), std::move(object));
        }
        std::ranges::stable_sort(ranked, {}, &std::pair<int, std::shared_ptr<TRole>>::first);
        for (auto& entry : ranked) {
            _objects.push_back(std::move(entry.second));
        }
    }

    /// As above, with the priorities as the container hands them out.
    RoleManager(std::vector<std::shared_ptr<TRole>> objects,
                const std::vector<std::shared_ptr<RolePriority<TRole>>>& priorities)
        : RoleManager(std::move(objects), Values(priorities)) {}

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
    static std::vector<RolePriority<TRole>> Values(
        const std::vector<std::shared_ptr<RolePriority<TRole>>>& list) {
        std::vector<RolePriority<TRole>> values;
        for (const auto& priority : list) {
            values.push_back(*priority);
        }
        return values;
    }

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
inline constexpr char kGuiRenderableManager[] = "GuiRenderableManager";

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

/// The GUI objects in priority order; OnGui runs them.
class GuiRenderableManager
    : public RoleManager<IGuiRenderable, &IGuiRenderable::GuiRender, kGuiRenderableManager> {
public:
    using RoleManager::RoleManager;
    /// One GUI pass.
    void OnGui() const { Run(); }
};

}  // namespace sixages::game
