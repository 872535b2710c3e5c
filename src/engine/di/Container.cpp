// Bindings are few (tens per context) and looked up mostly while a context starts, so lookups scan the
// binding list in order; that order is also what ResolveAll and the role lists promise. Bindings live
// in a deque so that builders and in-progress lookups keep valid references while installers, factories
// or injected objects add more; the scans go by index for the same reason. For the same reason a rebind
// takes a contract off its old binding instead of erasing the binding.
#include "engine/di/Container.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/di/SignalBus.h"
#include "engine/core/TypeName.h"

namespace sixages {
namespace {

using di::detail::Binding;

// Identifiers must match exactly, so a lookup without one skips a binding that has one. Null means
// no match. The cast found goes with the contract asked for, because the same object may sit at a
// different address under each of its interfaces, and callers turn the resulting void pointer
// straight into that type.
di::detail::Cast ContractCast(const Binding& binding, std::type_index type, BindingId id) {
    if (binding.id != id) {
        return nullptr;
    }
    for (const auto& contract : binding.contracts) {
        if (contract.type == type) {
            return contract.cast;
        }
    }
    return nullptr;
}

std::string Describe(std::type_index type, BindingId id) {
    return TypeName(type) + " with identifier " + id.ToString();
}

bool HasRole(const Binding& binding) {
    return binding.initializable || binding.tickable || binding.disposable;
}

// Clears a binding's creating flag however its creation ends.
class CreatingScope {
public:
    explicit CreatingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~CreatingScope() { flag_ = false; }
    CreatingScope(const CreatingScope&) = delete;
    CreatingScope& operator=(const CreatingScope&) = delete;

private:
    bool& flag_;
};

// A null cast means the bound type lacks the role, so nothing is added. Otherwise the cast must
// yield the Role part of the object before the static cast from void.
template <class Role>
void AddRole(std::vector<std::shared_ptr<Role>>& list, di::detail::Cast cast,
             const std::shared_ptr<void>& object) {
    if (cast) {
        list.push_back(std::static_pointer_cast<Role>(cast(object)));
    }
}

}  // namespace

Container::Container(Container* parent)
    : parent_(parent), signalBus_(std::make_shared<SignalBus>(parent ? &parent->GetSignalBus() : nullptr)) {
    // Binding the bus in every container makes a child resolve its own bus, since the search stops
    // at the nearest match and never reaches the parent's.
    Bind<SignalBus>().FromInstance(signalBus_);
}

Container::~Container() = default;

// The nearest container with a match wins, and duplicates count only within one container: two
// bindings in the parent do no harm while the child has its own, but throw once the search gets to
// them.
std::shared_ptr<void> Container::Find(std::type_index type, BindingId id, bool required) {
    for (Container* container = this; container; container = container->parent_) {
        Binding* match = nullptr;
        di::detail::Cast matchCast = nullptr;
        // The scan goes on after a match so that a duplicate is reported before any object is
        // created.
        for (std::size_t i = 0; i < container->bindings_.size(); ++i) {
            if (const auto cast = ContractCast(container->bindings_[i], type, id)) {
                if (match) {
                    throw std::runtime_error("[Container] Several bindings for " + Describe(type, id));
                }
                match = &container->bindings_[i];
                matchCast = cast;
            }
        }
        if (match) {
            // The owning container makes the object, so a parent's binding takes its dependencies
            // from the parent upwards and never from the child that asked.
            return matchCast(container->Instance(*match));
        }
    }
    // Passing false excuses only a missing binding; duplicates and failed creation still throw.
    if (required) {
        throw std::runtime_error("[Container] No binding for " + Describe(type, id));
    }
    return nullptr;
}

std::vector<std::shared_ptr<void>> Container::FindAll(std::type_index type, BindingId id,
                                                      bool includeParents) {
    std::vector<std::shared_ptr<void>> found;
    for (Container* container = this; container; container = includeParents ? container->parent_ : nullptr) {
        // The size is read again on each pass, so a matching binding added by a factory during the
        // scan is included too.
        for (std::size_t i = 0; i < container->bindings_.size(); ++i) {
            auto& binding = container->bindings_[i];
            if (const auto cast = ContractCast(binding, type, id)) {
                found.push_back(cast(container->Instance(binding)));
            }
        }
    }
    return found;
}

std::shared_ptr<void> Container::Instance(Binding& binding) {
    // A binding that already holds its object needs no create function and skips the checks below.
    if (binding.instance) {
        return binding.instance;
    }
    const auto name = [&] { return TypeName(binding.concrete); };
    if (!binding.create) {
        throw std::runtime_error("[Container] Cannot create " + name() +
                                 ": it needs arguments, a factory or an instance");
    }
    // If A needs B and B needs A, the second request for A arrives while its flag is still set and
    // throws here instead of recursing without end.
    if (binding.creating) {
        throw std::runtime_error("[Container] Circular dependency while creating " + name());
    }
    std::shared_ptr<void> object;
    {
        // The flag is cleared even when create throws, so a later request tries again rather than
        // reporting a false cycle.
        const CreatingScope scope(binding.creating);
        object = binding.create(*this);
    }
    if (!object) {
        throw std::runtime_error("[Container] The factory of " + name() + " returned nothing");
    }
    // Other lifetimes store nothing, so each request runs create again.
    if (binding.lifetime == di::detail::Lifetime::Single) {
        binding.instance = object;
    }
    return object;
}

void Container::RemoveContract(std::type_index type) {
    for (auto& binding : bindings_) {
        // Bindings of the same type under an identifier are kept, as a rebind concerns only the
        // one without.
        if (binding.id.IsNone()) {
            std::erase_if(binding.contracts,
                          [type](const di::detail::Contract& c) { return c.type == type; });
        }
        if (binding.contracts.empty()) {
            // Nothing can ask for it any more, so the context must not make or call it either.
            binding.eager = false;
            // With these null, HasRole is false and CollectRoles passes the binding by.
            binding.initializable = binding.tickable = binding.disposable = nullptr;
        }
    }
}

// Types without an entry count as 0, so a negative order runs before them and a positive one
// after.
int Container::ExecutionOrder(std::type_index type) const {
    const auto found = executionOrders_.find(type);
    return found == executionOrders_.end() ? 0 : found->second;
}

// Works in two passes, eager bindings first and then the remaining single ones with a role, so
// creation follows binding order while the calls follow execution order.
RoleObjects Container::CollectRoles() {
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].eager) {
            Instance(bindings_[i]);
        }
    }
    struct Entry {
        int order;
        const Binding* binding;
        std::shared_ptr<void> object;
    };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        auto& binding = bindings_[i];
        // Bindings of other lifetimes have no one lasting object to call; asking for it here would
        // just make another.
        if (HasRole(binding) && binding.lifetime == di::detail::Lifetime::Single) {
            entries.push_back({ExecutionOrder(binding.concrete), &binding, Instance(binding)});
        }
    }
    // Stability keeps ties in binding order: orders 0, -5, 0 become -5, then the first 0, then the
    // second.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    RoleObjects roles;
    // An object with several roles enters each matching list, and all of them share ownership of
    // it.
    for (const auto& entry : entries) {
        AddRole(roles.initializables, entry.binding->initializable, entry.object);
        AddRole(roles.tickables, entry.binding->tickable, entry.object);
        AddRole(roles.disposables, entry.binding->disposable, entry.object);
    }
    return roles;
}

}  // namespace sixages
