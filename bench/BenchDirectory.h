#pragma once
/// BenchDirectory: a fresh, uniquely named directory under the system temp directory for one benchmark,
/// removed with everything in it afterwards. Header-only: linking sixages_bench_support would also bring in
/// its counting operator new.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace sixages::bench {

/// Owns one new directory; std::runtime_error naming the pattern when it cannot be made.
class BenchDirectory {
public:
    BenchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sixages-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary directory from " + pattern);
        }
        path_ = pattern;
    }
    ~BenchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchDirectory(const BenchDirectory&) = delete;
    BenchDirectory& operator=(const BenchDirectory&) = delete;

    /// The directory itself.
    const std::filesystem::path& Path() const { return path_; }
    /// A data directory inside it: the game keeps its progress and settings beside its data directory,
    /// named with the directory's name as prefix, so these land inside too and go with it.
    std::filesystem::path DataPath() const { return path_ / "files"; }

private:
    std::filesystem::path path_;
};

}  // namespace sixages::bench
