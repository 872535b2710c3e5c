#pragma once
/// Container: the dependency-injection container that creates and wires the services of one context.

#include <cstddef>
#include <deque>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/BindingBuilder.h"
#include "engine/di/BindingId.h"
#include "engine/di/Roles.h"

namespace sixages {

class SignalBus;

/// Holds bindings from contracts (a concrete type, interfaces, or both) to the objects that answer them,
/// and makes those objects on demand. A child container sees its parent's bindings; its own come first.
/// Each container owns a SignalBus, bound as itself, whose parent is the parent container's bus.
/// Errors are std::runtime_error:
///   "[Container] No binding for <type> with identifier <id>"
///   "[Container] Several bindings for <type> with identifier <id>"
///   "[Container] Cannot create <type>: it needs arguments, a factory or an instance"
///   "[Container] Circular dependency while creating <type>"
///   "[Container] The factory of <type> returned nothing"
/// with <id> as in BindingId::ToString. Main thread only.
class Container {
public:
    /// A root container, or a child of `parent`, which must outlive it.
    explicit Container(Container* parent = nullptr);
    /// Releases every object the container holds.
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// The container whose bindings this one falls back to; null for a root.
    Container* Parent() const { return parent_; }
    /// This container's signal bus.
    SignalBus& GetSignalBus() { return *signalBus_; }

    /// Binds Impl to itself.
    template <class Impl>
    BindingBuilder<Impl> Bind() {
        return Add<Impl, Impl>();
    }

    /// Binds Impl to the listed interfaces only.
    template <class Impl, class... Interfaces>
    BindingBuilder<Impl> BindInterfaces() {
        static_assert(sizeof...(Interfaces) > 0, "list the interfaces to bind");
        return Add<Impl, Interfaces...>();
    }

    /// Binds Impl to itself and the listed interfaces; all of them share one object.
    template <class Impl, class... Interfaces>
    BindingBuilder<Impl> BindInterfacesAndSelf() {
        return Add<Impl, Impl, Interfaces...>();
    }

    /// Takes T (without identifier) off this container's bindings, leaving their other contracts, then binds
    /// T anew to itself; the parent's bindings are left alone (this container's new one comes first).
    template <class T>
    BindingBuilder<T> Rebind() {
        RemoveContract(typeid(T));
        return Bind<T>();
    }

    /// Places the role calls of objects of type T (the bound type) at `order`; lower first, default 0.
    template <class T>
    void BindExecutionOrder(int order) {
        executionOrders_[typeid(T)] = order;
    }

    /// The object bound to T under `id`, from this container, else the nearest parent that has one.
    template <class T>
    std::shared_ptr<T> Resolve(BindingId id = {}) {
        return std::static_pointer_cast<T>(Find(typeid(T), id, true));
    }

    /// As Resolve, but null when nothing is bound.
    template <class T>
    std::shared_ptr<T> TryResolve(BindingId id = {}) {
        return std::static_pointer_cast<T>(Find(typeid(T), id, false));
    }

    /// Every object bound to T under `id` in this container, in binding order.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll(BindingId id = {}) {
        return CastAll<T>(FindAll(typeid(T), id, false));
    }

    /// As ResolveAll, followed by the parent's, then the grandparent's, and so on.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAllIncludingParents(BindingId id = {}) {
        return CastAll<T>(FindAll(typeid(T), id, true));
    }

    /// Lets `target`, made outside the container, take its services from this container.
    void Inject(IInjectable& target) { target.Inject(*this); }

    /// Creates the eager bindings in binding order, then every other single (or instance) binding whose
    /// bound type derives from a role, and returns the role objects of this container (not its parents).
    /// Called by Context::Start.
    RoleObjects CollectRoles();

private:
    template <class Impl, class... Contracts>
    BindingBuilder<Impl> Add() {
        static_assert((std::is_convertible_v<Impl*, Contracts*> && ...),
                      "Impl must derive from each interface");
        auto& binding = bindings_.emplace_back(typeid(Impl));
        (binding.contracts.push_back({typeid(Contracts), &di::detail::CastTo<Impl, Contracts>}), ...);
        return BindingBuilder<Impl>(binding);
    }

    template <class T>
    static std::vector<std::shared_ptr<T>> CastAll(const std::vector<std::shared_ptr<void>>& objects) {
        std::vector<std::shared_ptr<T>> cast;
        cast.reserve(objects.size());
        for (const auto& object : objects) {
            cast.push_back(std::static_pointer_cast<T>(object));
        }
        return cast;
    }

    std::shared_ptr<void> Find(std::type_index type, BindingId id, bool required);
    std::vector<std::shared_ptr<void>> FindAll(std::type_index type, BindingId id, bool includeParents);
    std::shared_ptr<void> Instance(di::detail::Binding& binding);
    int ExecutionOrder(std::type_index type) const;
    void RemoveContract(std::type_index type);

    Container* parent_;
    std::deque<di::detail::Binding> bindings_;
    std::unordered_map<std::type_index, int> executionOrders_;
    std::shared_ptr<SignalBus> signalBus_;
};

}  // namespace sixages
