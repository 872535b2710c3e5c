#pragma once
/// InMemoryPlayerPrefsManager: preferences that live only as long as the program, for tests and tools.

#include <any>
#include <functional>
#include <map>
#include <string>

#include "game/persistence/IPlayerPrefsManager.h"

namespace sixages::game {

/// Keeps values of any type. GetValue of a missing key gives T's default; of a value of another type,
/// std::bad_any_cast. Save does nothing.
class InMemoryPlayerPrefsManager final : public IPlayerPrefsManager {
public:
    bool HasKey(std::string_view key) override { return _values.find(key) != _values.end(); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override { _values.clear(); }
    void Save() override {}

protected:
    void SetBoxed(std::string_view key, std::any value) override {
        _values.insert_or_assign(std::string(key), std::move(value));
    }
    std::any GetBoxed(std::string_view key, const std::type_info& type) override;

private:
    std::map<std::string, std::any, std::less<>> _values;
};

}  // namespace sixages::game
