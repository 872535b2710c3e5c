// Limits come before parsing (the engine's ReadLimitedText checks them), so neither a huge nor a deeply
// nested file can exhaust memory or the stack. A missing file is reported like any other one that cannot
// be loaded, although it is what a first start finds: the line tells which fallback the game runs on.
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
    try {
        read(ReadJsonText(ReadLimitedText(path, {maxBytes, kMaxJsonDepth})));
        return true;
    } catch (const std::exception& error) {
        Log::Error("Cannot load " + path.string() + ": " + error.what());
        return false;
    }
}

}  // namespace sixages::game
