// Limits come before parsing: the size from the file system before reading a byte, the nesting from a
// scan of the brackets outside strings before the parser builds anything, so neither a huge nor a deeply
// nested file can exhaust memory or the stack.
#include "engine/json/LimitedText.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/json/Files.h"

namespace sixages {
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

void CheckSize(std::uintmax_t size, std::uintmax_t maxBytes) {
    if (size > maxBytes) {
        throw std::runtime_error("it holds " + std::to_string(size) + " bytes, more than the limit of " +
                                 std::to_string(maxBytes));
    }
}

void CheckSize(const fs::path& path, std::uintmax_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        throw std::runtime_error("cannot read its size: " + error.message());
    }
    CheckSize(size, maxBytes);
}

void CheckDepth(std::string_view text, int maxDepth) {
    if (NestingDepth(text) > maxDepth) {
        throw std::runtime_error("it nests deeper than " + std::to_string(maxDepth) + " levels");
    }
}

}  // namespace

std::string ReadLimitedText(const fs::path& path, ReadLimits limits) {
    if (!FileExists(path)) {
        throw std::runtime_error("there is no such file");
    }
    CheckSize(path, limits.maxBytes);
    std::string text = ReadTextFile(path);
    if (text.size() > limits.maxBytes) {
        throw std::runtime_error("it grew past the limit of " + std::to_string(limits.maxBytes) +
                                 " bytes while read");
    }
    CheckDepth(text, limits.maxDepth);
    return text;
}

void CheckLimitedText(std::string_view text, ReadLimits limits) {
    CheckSize(text.size(), limits.maxBytes);
    CheckDepth(text, limits.maxDepth);
}

}  // namespace sixages
