// Limits come before parsing: the size from the file system before reading a byte, the nesting from a
// scan of the brackets outside strings before the parser builds anything, so neither a huge nor a deeply
// nested file can exhaust memory or the stack. A missing file is reported like any other one that cannot
// be loaded, although it is what a first start finds: the line tells which fallback the game runs on.
#include "game/persistence/FileHandling.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/Files.h"
#include "engine/json/JsonText.h"

namespace sixages::game {
namespace {

namespace fs = std::filesystem;

int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (escaped) {
            escaped = false;
        } else if (inString) {
            escaped = c == '\\';
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

void CheckSize(const fs::path& path, std::uintmax_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        throw std::runtime_error("cannot read its size: " + error.message());
    }
    if (size > maxBytes) {
        throw std::runtime_error("it holds " + std::to_string(size) + " bytes, more than the limit of " +
                                 std::to_string(maxBytes));
    }
}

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

std::string FileHandling::ReadLimitedText(const fs::path& path, std::uintmax_t maxBytes) {
    if (!FileExists(path)) {
        throw std::runtime_error("there is no such file");
    }
    CheckSize(path, maxBytes);
    std::string text = ReadTextFile(path);
    if (text.size() > maxBytes) {
        throw std::runtime_error("it grew past the limit of " + std::to_string(maxBytes) +
                                 " bytes while read");
    }
    if (NestingDepth(text) > kMaxJsonDepth) {
        throw std::runtime_error("it nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    }
    return text;
}

bool FileHandling::ReadJson(const fs::path& path, std::uintmax_t maxBytes,
                            const std::function<void(const nlohmann::ordered_json&)>& read) {
    try {
        read(ReadJsonText(ReadLimitedText(path, maxBytes)));
        return true;
    } catch (const std::exception& error) {
        Log::Error("Cannot load " + path.string() + ": " + error.what());
        return false;
    }
}

}  // namespace sixages::game
