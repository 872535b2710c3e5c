// The directory is made with mkdtemp, so parallel fuzzing jobs never share one, in memory (/dev/shm) where
// there is one, since the stores flush every file they write to the disk. The console log is off because
// every rejected input logs a line and printing them would slow fuzzing down to the terminal.
#include "FuzzFiles.h"

#include <stdlib.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/json/Files.h"

namespace sixages::fuzz {
namespace {

namespace fs = std::filesystem;

fs::path MakeRoot() {
    Log::SetConsoleEnabled(false);
    std::error_code error;
    const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "sixages-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    static const fs::path root = pattern;
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    });
    return root;
}

}  // namespace

const fs::path& FuzzFiles::Root() {
    static const fs::path root = MakeRoot();
    return root;
}

void FuzzFiles::Clear() {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(Root(), ignored)) {
        fs::remove_all(entry.path(), ignored);
    }
}

fs::path FuzzFiles::Write(std::string_view relative, const std::uint8_t* data, std::size_t size) {
    const fs::path path = Root() / relative;
    WriteTextFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
    return path;
}

}  // namespace sixages::fuzz
