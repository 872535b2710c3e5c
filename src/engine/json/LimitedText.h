#pragma once
/// LimitedText: a JSON file's text read only when it is small and shallow enough to parse safely.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace sixages {

/// What a file may hold before it is parsed.
struct ReadLimits {
    /// Largest file read. [Units: bytes]
    std::uintmax_t maxBytes = 0;
    /// Deepest nesting of arrays and objects, counted on the brackets outside strings. [Limit: >= 0]
    int maxDepth = 0;
};

/// The file's text; std::runtime_error with the reason when it is missing ("there is no such file"), cannot
/// be read, is longer than `limits.maxBytes` or nests deeper than `limits.maxDepth`.
std::string ReadLimitedText(const std::filesystem::path& path, ReadLimits limits);
/// Checks a text that comes from elsewhere than a file (a file the player uploads) as ReadLimitedText checks
/// a file's: std::runtime_error with the reason when it is longer than `limits.maxBytes` or nests deeper
/// than `limits.maxDepth`.
void CheckLimitedText(std::string_view text, ReadLimits limits);

}  // namespace sixages
