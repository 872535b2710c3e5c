// The engine store reads its file within the game's size and nesting limits and sets aside one that breaks
// them, so the store starts empty and the next Save writes a good file in its place.
#include "game/persistence/PersistancePlayerPrefsManager.h"

#include <stdexcept>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/json/Files.h"
#include "game/persistence/FileHandling.h"

namespace sixages::game {
namespace {

namespace fs = std::filesystem;

// The engine store starts empty from a missing file without a word; the game names the file it runs without.
const fs::path& ReportedIfMissing(const fs::path& file) {
    if (!FileExists(file)) {
        Log::Info("No preferences at " + file.string() + " yet; starting with no preferences");
    }
    return file;
}

std::string Key(std::string_view key) {
    return std::string(key);
}

}  // namespace

PersistancePlayerPrefsManager::PersistancePlayerPrefsManager(const fs::path& file)
    : _store(ReportedIfMissing(file), ReadLimits{kMaxFileSize, FileHandling::kMaxJsonDepth}) {}

fs::path PersistancePlayerPrefsManager::DefaultFile() {
    return fs::path(Application::PersistentDataPath()) / "playerPrefs";
}

void PersistancePlayerPrefsManager::Save() {
    try {
        _store.Save();
    } catch (const std::exception& error) {
        Log::Error(std::string("Cannot save preferences: ") + error.what());
    }
}

void PersistancePlayerPrefsManager::SetBoxed(std::string_view key, std::any value) {
    const std::type_info& type = value.type();
    if (type == typeid(int)) {
        _store.SetInt(key, std::any_cast<int>(value));
    } else if (type == typeid(bool)) {
        _store.SetInt(key, std::any_cast<bool>(value) ? 1 : 0);
    } else if (type == typeid(float)) {
        _store.SetFloat(key, std::any_cast<float>(value));
    } else if (type == typeid(std::string)) {
        _store.SetString(key, std::any_cast<std::string>(std::move(value)));
    } else {
        throw std::invalid_argument("Cannot store value with type + " + TypeName(type) + " to PlayerPrefs");
    }
}

std::any PersistancePlayerPrefsManager::GetBoxed(std::string_view key, const std::type_info& type) {
    if (!_store.HasKey(key)) {
        throw std::invalid_argument("PlayerPrefs does not contain key " + Key(key));
    }
    if (type == typeid(int)) {
        return _store.GetInt(key);
    }
    if (type == typeid(bool)) {
        return _store.GetInt(key) == 1;
    }
    if (type == typeid(float)) {
        return _store.GetFloat(key);
    }
    if (type == typeid(std::string)) {
        return _store.GetString(key);
    }
    throw std::invalid_argument("Cannot get value with type + " + TypeName(type) + " by key " + Key(key) +
                                " from PlayerPrefs");
}

}  // namespace sixages::game
