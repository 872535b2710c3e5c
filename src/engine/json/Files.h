#pragma once
/// Files: whole-file reads and durable writes for saves and settings, with the moves and deletes around them.

#include <filesystem>
#include <string>
#include <string_view>

namespace sixages {

/// The whole content of the file at `path`, byte for byte; throws std::runtime_error naming the path.
std::string ReadTextFile(const std::filesystem::path& path);
/// Creates or empties the file at `path` (and its missing directories), writes `text` and flushes it to the
/// disk; a crash midway can leave the file partly written. The file's permissions become owner read/write.
/// Throws std::runtime_error naming the path.
void WriteTextFile(const std::filesystem::path& path, std::string_view text);
/// Appends `text` to the file at `path`, creating it (owner read/write) and its missing directories; not
/// flushed to the disk. Throws std::runtime_error naming the path.
void AppendTextFile(const std::filesystem::path& path, std::string_view text);
/// Replaces the file at `path` (creating its missing directories) so that it holds either its old content
/// or `text`, never a mix, also across a crash: writes a temporary sibling, flushes it, renames it over the
/// target and flushes the directory. The file's permissions become owner read/write. Throws
/// std::runtime_error naming the path and leaves no temporary file behind.
void WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text);
/// Deletes what WriteTextFileAtomic leaves behind when the process dies midway: the files beside `path`
/// named as it is with ".tmp-" and six letters or digits appended. A file that cannot be deleted is left for
/// the next call. Returns the number deleted.
int RemoveStaleTemporaries(const std::filesystem::path& path);
/// Renames the file at `path` to "<path>.corrupt", or to "<path>.corrupt.N" with N one more than the
/// newest file set aside before, so that neither a later write nor an earlier file set aside is replaced;
/// then deletes all but the newest 3 set aside from `path`. One listing of the directory, however many
/// there are. Never throws: returns what became of the file for a message, "kept it as <new path>" or
/// "could not keep it aside: <why>".
std::string KeepAside(const std::filesystem::path& path);
/// Renames `from` to `to`, replacing a file at `to`; throws std::runtime_error naming both paths.
void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);
/// Deletes the file at `path`; nothing happens when there is none. Throws std::runtime_error naming the path.
void DeleteFile(const std::filesystem::path& path);
/// Creates the directory `path` and its missing parents; nothing happens when it exists. Throws
/// std::runtime_error naming the path.
void CreateDirectories(const std::filesystem::path& path);
/// True when `path` names a regular file (false for directories and on any error).
bool FileExists(const std::filesystem::path& path);
/// Flushes the directory `path` to the disk, making renames and deletions in it survive a crash; throws
/// std::runtime_error naming the path.
void SyncDirectory(const std::filesystem::path& path);

}  // namespace sixages
