// Durability: the new text is fsynced before any rename and the directory after the last one, so a power
// loss cannot leave a main file that names unwritten blocks. The delete-then-rename of the old main file
// keeps the order the format has always had (rename alone would replace ".old" too). A crash between the
// two renames leaves only ".old" and ".new"; the next save must then keep ".old" until a main file exists
// again, or two crashes in a row would leave nothing that Load reads.
#include "game/persistence/SaveFileRotation.h"

#include "engine/json/Files.h"

namespace sixages::game {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path path, const char* suffix) {
    path += suffix;
    return path;
}

}  // namespace

SaveFilePaths SaveFilePaths::For(const fs::path& file) {
    return {file, WithSuffix(file, NEW_FILE_PREFIX), WithSuffix(file, OLD_FILE_PREFIX)};
}

void WriteWithRotation(std::string_view bytes, const SaveFilePaths& paths, const SaveFileHook& afterStep) {
    const auto done = [&afterStep](SaveFileStep step) {
        if (afterStep) {
            afterStep(step);
        }
    };
    WriteTextFile(paths.NewFile, bytes);
    done(SaveFileStep::WriteNew);
    if (FileExists(paths.File)) {
        DeleteFile(paths.OldFile);
        done(SaveFileStep::DeleteOld);
        MoveFile(paths.File, paths.OldFile);
        done(SaveFileStep::MoveMainToOld);
    }
    MoveFile(paths.NewFile, paths.File);
    done(SaveFileStep::MoveNewToMain);
    const fs::path directory = paths.File.parent_path();
    SyncDirectory(directory.empty() ? fs::path(".") : directory);
    done(SaveFileStep::SyncDirectory);
}

}  // namespace sixages::game
