#pragma once
/// PreferenceStore: small settings (switches, marks, cached answers) as ints, floats and strings by key, in
/// one file.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/json/LimitedText.h"

namespace sixages {

/// Key-value store backed by one JSON file: read when constructed, written only by Save. Each key holds one
/// value of one type; setting it again, with any type, replaces it. Main thread only.
class PreferenceStore {
public:
    /// One stored value: a 32-bit integer, a float or a string.
    using Value = std::variant<int, float, std::string>;

    /// Loads the file at `filePath`; none gives an empty store. A file that cannot be read or understood, or
    /// breaks `limits` when given, is renamed to "<file name>.corrupt" (replacing an older one), logged as an
    /// error, and the store starts empty.
    explicit PreferenceStore(std::filesystem::path filePath, std::optional<ReadLimits> limits = std::nullopt);

    /// Stores a 32-bit integer under `key`.
    void SetInt(std::string_view key, int value);
    /// Stores a float under `key`; after Save it reads back exactly, infinities too (any NaN as a NaN).
    void SetFloat(std::string_view key, float value);
    /// Stores a UTF-8 string under `key`.
    void SetString(std::string_view key, std::string value);

    /// The integer under `key`, or `defaultValue` when the key is absent or holds another type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    /// The float under `key`, or `defaultValue` when the key is absent or holds another type.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    /// The string under `key`, or `defaultValue` when the key is absent or holds another type.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    /// True when `key` holds a value of any type.
    bool HasKey(std::string_view key) const;
    /// Removes `key`; nothing happens when it is absent.
    void DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();
    /// Writes every value to the file atomically, creating its directory; changes not saved are lost. Throws
    /// std::runtime_error naming the file, or std::invalid_argument when a stored string is not valid UTF-8.
    void Save() const;

private:
    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path filePath_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace sixages
