#pragma once
/// IPlayerPrefsManager: small settings (sound switches, cached answers, version and first-start marks) by
/// key, whatever store keeps them.

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace sixages::game {

/// Values of any type by key; which types a store can keep is up to it. Main thread only.
class IPlayerPrefsManager {
public:
    virtual ~IPlayerPrefsManager() = default;

    /// Stores `val` under `key` (text of any string type is stored as a std::string).
    template <class T>
    void SetValue(std::string_view key, T val) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            SetBoxed(key, std::string(std::string_view(val)));
        } else {
            SetBoxed(key, std::move(val));
        }
    }
    /// The T under `key`; what happens for a missing key or a value of another type is up to the store.
    template <class T>
    T GetValue(std::string_view key) {
        std::any value = GetBoxed(key, typeid(T));
        return value.has_value() ? std::any_cast<T>(std::move(value)) : T{};
    }
    /// The T under `key`, or `defaultValue` when the key is absent.
    template <class T>
    T GetValue(std::string_view key, T defaultValue) {
        return HasKey(key) ? GetValue<T>(key) : std::move(defaultValue);
    }
    /// True when `key` holds a value.
    virtual bool HasKey(std::string_view key) = 0;
    /// Removes `key`, if present.
    virtual void DeleteKey(std::string_view key) = 0;
    /// Removes every key.
    virtual void DeleteAll() = 0;
    /// Makes the values permanent, where the store has a permanent form.
    virtual void Save() = 0;

protected:
    /// Stores `value` (never empty) under `key`.
    virtual void SetBoxed(std::string_view key, std::any value) = 0;
    /// The value under `key` for a request of `type`; empty to give the request T's default.
    virtual std::any GetBoxed(std::string_view key, const std::type_info& type) = 0;
};

}  // namespace sixages::game
