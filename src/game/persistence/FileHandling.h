#pragma once
/// FileHandling: the file steps of the plain stores, and reading a stored record's JSON within limits.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace sixages::game {

/// File steps that report their own failures. Main thread only (they log).
struct FileHandling {
    /// Deepest nesting of arrays and objects a stored file may have; deeper files are not parsed.
    static constexpr int kMaxJsonDepth = 64;

    /// Replaces the file (creating its directory) so that it holds its old text or `contents`, never a
    /// mix, across a crash too. A failure is logged as an error with its message; returns whether it wrote.
    static bool CreateDirectoryIfDoesntExistAndWriteAllText(const std::filesystem::path& filename,
                                                            std::string_view contents);
    /// Deletes the file if there is one; a failure is logged as an error with its message.
    static void DeleteIfExists(const std::filesystem::path& path);

    /// Parses the file, if it holds at most `maxBytes` and nests arrays and objects at most kMaxJsonDepth
    /// deep (checked before any parsing), and calls `read` with the document, which may throw
    /// std::invalid_argument for a wrong shape or a broken invariant. Returns true when that worked. A
    /// missing file, as on a first start, gives false with one info line; any other failure gives false,
    /// sets the file aside (see SetAside) and logs one error line naming the file and the reason. [Units:
    /// bytes]
    static bool ReadJson(const std::filesystem::path& path, std::uintmax_t maxBytes,
                         const std::function<void(const nlohmann::ordered_json&)>& read);
    /// As ReadJson for a file that exists, but quietly: returns why it failed (nullopt when `read` got the
    /// document), logging nothing and leaving the file where it is. [Units: bytes]
    static std::optional<std::string> TryReadJson(
        const std::filesystem::path& path, std::uintmax_t maxBytes,
        const std::function<void(const nlohmann::ordered_json&)>& read);
    /// Renames the stored file aside (engine KeepAside) so that the next save does not overwrite what could
    /// not be used, and logs one error line "Cannot <action> <file>: <reason>; kept it as <aside>".
    static void SetAside(const std::filesystem::path& path, std::string_view action, std::string_view reason);
    /// Deletes the temporary files that interrupted writes of the file left beside it (engine
    /// RemoveStaleTemporaries).
    static void RemoveStaleTemporaries(const std::filesystem::path& path);
};

}  // namespace sixages::game
