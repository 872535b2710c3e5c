#pragma once
/// FuzzFiles: the scratch directory a fuzz target writes its input into, emptied before every input, and
/// the quiet log the targets run with.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace sixages::fuzz {

/// One scratch directory per process, in /dev/shm (else the system temp directory), removed at exit.
class FuzzFiles {
public:
    /// The directory; created, with the console log switched off, on the first call.
    static const std::filesystem::path& Root();
    /// Empties Root(), so that files set aside by earlier inputs do not pile up.
    static void Clear();
    /// Writes `size` bytes at `data` to `relative` below Root() (creating its directories); returns the path.
    static std::filesystem::path Write(std::string_view relative, const std::uint8_t* data, std::size_t size);
};

}  // namespace sixages::fuzz
