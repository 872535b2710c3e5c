// Limits come before parsing (the engine's ReadLimitedText checks them), so neither a huge nor a deeply
// nested file can exhaust memory or the stack. A missing file is what a first start finds, so it is only
// noted; a file that is there but cannot be used is a fault: it is logged as an error and set aside, since
// the fallback record would otherwise be saved over it and the player's data lost without a trace.
#include "game/persistence/FileHandling.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/Files.h"
#include "engine/json/JsonText.h"
#include "engine/json/LimitedText.h"

namespace sixages::game {
namespace {

namespace fs = std::filesystem;

}  // namespace

bool FileHandling::CreateDirectoryIfDoesntExistAndWriteAllText(const fs::path& filename,
                                                               std::string_view contents) {
    try {
        WriteTextFileAtomic(filename, contents);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
        return false;
    }
}

void FileHandling::DeleteIfExists(const fs::path& path) {
    try {
        DeleteFile(path);
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
    }
}

bool FileHandling::ReadJson(const fs::path& path, std::uintmax_t maxBytes,
                            const std::function<void(const nlohmann::ordered_json&)>& read) {
    if (!FileExists(path)) {
        Log::Info("No " + path.string() + " yet; starting without it");
        return false;
    }
    if (const auto failure = TryReadJson(path, maxBytes, read)) {
        SetAside(path, "load", *failure);
        return false;
    }
    return true;
}

std::optional<std::string> FileHandling::TryReadJson(
    const fs::path& path, std::uintmax_t maxBytes,
    const std::function<void(const nlohmann::ordered_json&)>& read) {
    try {
        read(ReadJsonText(ReadLimitedText(path, {maxBytes, kMaxJsonDepth})));
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

void FileHandling::SetAside(const fs::path& path, std::string_view action, std::string_view reason) {
    Log::Error("Cannot " + std::string(action) + " " + path.string() + ": " + std::string(reason) + "; " +
               KeepAside(path));
}

void FileHandling::RemoveStaleTemporaries(const fs::path& path) {
    const int removed = sixages::RemoveStaleTemporaries(path);
    if (removed > 0) {
        Log::Info("Deleted " + std::to_string(removed) + " temporary files of interrupted writes of " +
                  path.string());
    }
}

}  // namespace sixages::game
