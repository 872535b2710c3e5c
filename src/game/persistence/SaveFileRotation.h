#pragma once
/// SaveFileRotation: replaces the saved game's file through a ".new" and an ".old" sibling, so that a crash
/// at any point leaves the newest complete save or the one before it readable.

#include <filesystem>
#include <functional>
#include <string_view>

namespace sixages::game {

/// The saved game's file and its two siblings.
struct SaveFilePaths {
    /// Appended to the file name for the next save.
    static constexpr const char* NEW_FILE_PREFIX = ".new";
    /// Appended to the file name for the save before.
    static constexpr const char* OLD_FILE_PREFIX = ".old";

    /// The file Load reads first.
    std::filesystem::path File;
    /// The next save, written completely before any rename: File with ".new" appended.
    std::filesystem::path NewFile;
    /// The save before, read when File is missing: File with ".old" appended.
    std::filesystem::path OldFile;

    /// The three paths of `file`.
    static SaveFilePaths For(const std::filesystem::path& file);
};

/// The file operations of one rotation, in the order they happen (the two deletes/moves only when the
/// main file exists).
enum class SaveFileStep {
    /// NewFile created anew, written and flushed to the disk.
    WriteNew,
    /// OldFile deleted.
    DeleteOld,
    /// File renamed to OldFile.
    MoveMainToOld,
    /// NewFile renamed to File.
    MoveNewToMain,
    /// The directory flushed to the disk, making the renames durable.
    SyncDirectory,
};

/// Called after each operation; tests throw from it to stop the writer dead at that point.
using SaveFileHook = std::function<void(SaveFileStep)>;

/// Writes `bytes` as the new File: NewFile first (its directory created if needed, earlier content
/// discarded), then, only if File exists, delete OldFile and rename File to OldFile, then rename NewFile
/// to File and sync the directory. OldFile survives while File is missing, since it is then the only
/// readable save. Throws std::runtime_error on the first failing operation and does none after it.
void WriteWithRotation(std::string_view bytes, const SaveFilePaths& paths,
                       const SaveFileHook& afterStep = {});

}  // namespace sixages::game
