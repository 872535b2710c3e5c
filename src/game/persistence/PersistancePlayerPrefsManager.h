#pragma once
/// PersistancePlayerPrefsManager: the preferences kept in the engine's preference file, which outlives
/// the program.

#include <filesystem>

#include "engine/prefs/PreferenceStore.h"
#include "game/persistence/IPlayerPrefsManager.h"

namespace sixages::game {

/// Keeps int, bool (as the integer 1 or 0), float and std::string values. Errors are std::invalid_argument:
///   "Cannot store value with type + <type> to PlayerPrefs"
///   "PlayerPrefs does not contain key <key>"
///   "Cannot get value with type + <type> by key <key> from PlayerPrefs"
class PersistancePlayerPrefsManager final : public IPlayerPrefsManager {
public:
    /// Largest preference file that is read; the engine store sets a larger or too deeply nested one aside
    /// as it does one it cannot understand (renamed to "<file>.corrupt", logged). [Units: bytes]
    static constexpr std::uintmax_t kMaxFileSize = 1024u * 1024u;

    /// The preferences in `file`, by default "playerPrefs" in the persistent-data directory; a missing file
    /// gives no preferences and one info line naming it.
    explicit PersistancePlayerPrefsManager(const std::filesystem::path& file = DefaultFile());
    /// "<persistent-data directory>/playerPrefs".
    static std::filesystem::path DefaultFile();

    bool HasKey(std::string_view key) override { return _store.HasKey(key); }
    void DeleteKey(std::string_view key) override { _store.DeleteKey(key); }
    void DeleteAll() override { _store.DeleteAll(); }
    /// Writes the values to the file; a failure is logged as an error, the values stay in memory.
    void Save() override;

protected:
    void SetBoxed(std::string_view key, std::any value) override;
    std::any GetBoxed(std::string_view key, const std::type_info& type) override;

private:
    PreferenceStore _store;
};

}  // namespace sixages::game
