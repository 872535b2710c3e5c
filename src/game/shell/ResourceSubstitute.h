#pragma once
/// ResourceSubstitute: the process-wide registry through which the installers bind their services, so a
/// build or a test can put its own class or instance in place of a default before the contexts start.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <typeindex>

#include "engine/core/TypeName.h"
#include "engine/di/Container.h"

namespace sixages::game {

/// Empty unless something registers; then a registered instance or class wins over the installer's
/// default. Errors: adding a contract present already is std::invalid_argument "[ResourceSubstitute]
/// <contract> is substituted already"; an instance stored for a contract that it is not is
/// std::invalid_argument "[ResourceSubstitute] The substitute for <contract> is not one" when it is used.
/// Main thread only.
class ResourceSubstitute {
public:
    /// Puts class TReplacement (bound to TContract, single) in place of the default class of TContract.
    template <class TContract, class TReplacement>
    static void AddSubstitute() {
        Add(Types(), typeid(TContract), TypeEntry<TContract, TReplacement>());
    }
    /// Puts `instance` in place of the default of TContract.
    template <class TContract, class T>
    static void AddSubstitute(std::shared_ptr<T> instance) {
        AddSubstitute(typeid(TContract), std::any(std::shared_ptr<TContract>(std::move(instance))));
    }
    /// As above, with an instance of any type (checked only when used).
    static void AddSubstitute(std::type_index contract, std::any instance) {
        Add(Data(), contract, std::move(instance));
    }
    /// As AddSubstitute, replacing an entry that is present.
    template <class TContract, class TReplacement>
    static void ReplaceSubstitute() {
        Types().insert_or_assign(typeid(TContract), TypeEntry<TContract, TReplacement>());
    }
    /// As AddSubstitute with an instance, replacing an entry that is present.
    template <class TContract, class T>
    static void ReplaceSubstitute(std::shared_ptr<T> instance) {
        Data().insert_or_assign(typeid(TContract), std::any(std::shared_ptr<TContract>(std::move(instance))));
    }
    /// Removes TContract's class and instance; whether either was there.
    template <class TContract>
    static bool RemoveSubstitute() {
        const bool type = Types().erase(typeid(TContract)) > 0;
        const bool data = Data().erase(typeid(TContract)) > 0;
        return type || data;
    }
    /// Empties the registry.
    static void Clear() {
        Types().clear();
        Data().clear();
    }
    /// The instance registered for TContract; null when none.
    template <class TContract>
    static std::shared_ptr<TContract> GetSubstituteData() {
        const auto found = Data().find(typeid(TContract));
        if (found == Data().end()) {
            return nullptr;
        }
        if (const auto* instance = std::any_cast<std::shared_ptr<TContract>>(&found->second)) {
            return *instance;
        }
        throw std::invalid_argument("[ResourceSubstitute] The substitute for " + TypeName(typeid(TContract)) +
                                    " is not one");
    }
    /// The class registered for TContract; none when there is none.
    template <class TContract>
    static std::optional<std::type_index> GetSubstituteType() {
        const auto found = Types().find(typeid(TContract));
        return found == Types().end() ? std::nullopt : std::optional<std::type_index>(found->second.type);
    }
    /// Binds TContract (single) to the instance registered for it, else to TConcrete.
    template <class TContract, class TConcrete>
    static void BindFromSubstitute(Container& container) {
        if (auto instance = GetSubstituteData<TContract>()) {
            container.Bind<TContract>().FromInstance(std::move(instance));
        } else {
            container.BindInterfaces<TConcrete, TContract>().AsSingle();
        }
    }
    /// Binds TContract to the instance registered for it, else to `instance`.
    template <class TContract>
    static void BindFromSubstitute(Container& container, std::shared_ptr<TContract> instance) {
        FromSubstitute(container.Bind<TContract>(), std::move(instance));
    }
    /// Completes `binding` of TContract with the instance registered for it, else with `instance`.
    template <class TContract>
    static void FromSubstitute(BindingBuilder<TContract> binding, std::shared_ptr<TContract> instance) {
        auto registered = GetSubstituteData<TContract>();
        binding.FromInstance(registered ? std::move(registered) : std::move(instance));
    }
    /// Binds TContract to the instance registered for it, else (single) to the class registered for it,
    /// else to TConcrete, which then answers TAlso too (e.g. itself).
    template <class TContract, class TConcrete, class... TAlso>
    static void BindSubstituteInterfacesTo(Container& container) {
        if (auto instance = GetSubstituteData<TContract>()) {
            container.Bind<TContract>().FromInstance(std::move(instance));
            return;
        }
        const auto found = Types().find(typeid(TContract));
        if (found != Types().end()) {
            found->second.bind(container);
        } else {
            container.BindInterfaces<TConcrete, TContract, TAlso...>().AsSingle();
        }
    }
    /// Binds each instance's own type to the instance registered for that type, else to the instance.
    template <class... Ts>
    static void BindFromSubstitutions(Container& container, std::shared_ptr<Ts>... instances) {
        (BindFromSubstitute<Ts>(container, std::move(instances)), ...);
    }

private:
    struct Replacement {
        std::type_index type;
        std::function<void(Container&)> bind;
    };
    template <class TContract, class TReplacement>
    static Replacement TypeEntry() {
        return {typeid(TReplacement),
                [](Container& c) { c.BindInterfaces<TReplacement, TContract>().AsSingle(); }};
    }
    template <class V>
    static void Add(std::map<std::type_index, V>& map, std::type_index contract, V value) {
        if (!map.emplace(contract, std::move(value)).second) {
            throw std::invalid_argument("[ResourceSubstitute] " + TypeName(contract) +
                                        " is substituted already");
        }
    }
    static std::map<std::type_index, Replacement>& Types() {
        static std::map<std::type_index, Replacement> types;
        return types;
    }
    static std::map<std::type_index, std::any>& Data() {
        static std::map<std::type_index, std::any> data;
        return data;
    }
};

}  // namespace sixages::game
