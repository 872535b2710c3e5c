/*
 * Runs the file helpers against real files in a temporary directory and checks what is left on
 * disk afterwards. Tests write through the plain, atomic or appending call, then read the content
 * back or list the directory, so leftovers with an unexpected name show up as well as wrong text.
 * KeepAside and RemoveStaleTemporaries are run beside files with similar names, which have to
 * survive. Failures are checked through the paths quoted in the exception or in the returned
 * message.
 */
#include "engine/json/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TempDirectory.h"

#include <sys/stat.h>

namespace sixages {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// GoogleTest constructs a new fixture object for each test, so temp_ is a different directory each
// time and tests can reuse names such as "progress" without meeting each other's files.
class Files : public ::testing::Test {
protected:
    fs::path At(const std::string& relative) const { return temp_.Path() / relative; }

    // Names of the entries directly inside `directory`, sorted.
    static std::vector<std::string> Entries(const fs::path& directory) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator gives entries in no specified order, while the expected lists are
        // compared element by element.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDirectory temp_;
};

TEST_F(Files, AtomicWriteReplacesTheContentAndLeavesNoTemporaryFile) {
    // Neither "saves" nor "deep" exists yet, so the write has to create its parent directories.
    // The second text is shorter than the first, so a write over the old bytes would leave a
    // visible tail.
    const fs::path file = At("saves/deep/gameState");
    WriteTextFileAtomic(file, "a much longer first text");
    WriteTextFileAtomic(file, "second");
    EXPECT_EQ(ReadTextFile(file), "second");
    EXPECT_THAT(Entries(file.parent_path()), ElementsAre("gameState"));
}

TEST_F(Files, FailedAtomicWriteNamesTheFileAndLeavesNoTemporaryFile) {
    const fs::path occupied = At("prefs.json");
    // A directory that is not empty now holds the target's name, so no file can take its place and
    // the write must fail.
    CreateDirectories(occupied / "inside");
    EXPECT_THAT([&] { WriteTextFileAtomic(occupied, "{}"); },
                ThrowsMessage<std::runtime_error>(HasSubstr(occupied.string())));
    EXPECT_THAT(Entries(temp_.Path()), ElementsAre("prefs.json"));
}

// A write killed between its temporary file and the rename once left the temporary behind for ever.
TEST_F(Files, StaleTemporariesOfAFileAreRemovedAndNothingElse) {
    const fs::path file = At("filescommonPlayerData");
    // Only the two names with ".tmp-" and exactly six letters or digits may go. "a1-2c3" has six
    // characters but one is a hyphen, "a1B2c3d" has seven, and "gameState.tmp-a1B2c3" belongs to
    // another file.
    for (const char* name :
         {"filescommonPlayerData", "filescommonPlayerData.tmp-a1B2c3", "filescommonPlayerData.tmp-ZZZZZZ",
          "filescommonPlayerData.backup", "filescommonPlayerData.corrupt", "filescommonPlayerData.tmp-a1-2c3",
          "filescommonPlayerData.tmp-a1B2c3d", "gameState.tmp-a1B2c3", "other"}) {
        WriteTextFile(At(name), "x");
    }
    EXPECT_EQ(RemoveStaleTemporaries(file), 2);
    EXPECT_THAT(Entries(temp_.Path()),
                ElementsAre("filescommonPlayerData", "filescommonPlayerData.backup",
                            "filescommonPlayerData.corrupt", "filescommonPlayerData.tmp-a1-2c3",
                            "filescommonPlayerData.tmp-a1B2c3d", "gameState.tmp-a1B2c3", "other"))
        << "a user's own \".backup\" has six letters too, and stays";
    EXPECT_EQ(RemoveStaleTemporaries(At("missing/dir/file")), 0) << "a missing directory has none";
}

TEST_F(Files, KeepAsideNeverReplacesAFileKeptBefore) {
    const fs::path file = At("progress");
    // KeepAside moves the file away, so each round has to write it again. The copies become
    // ".corrupt", ".corrupt.1" and ".corrupt.2", oldest first.
    for (const char* text : {"first", "second", "third"}) {
        WriteTextFile(file, text);
        EXPECT_THAT(KeepAside(file), HasSubstr("kept it as " + file.string() + ".corrupt"));
    }
    EXPECT_EQ(ReadTextFile(file.string() + ".corrupt"), "first");
    EXPECT_EQ(ReadTextFile(file.string() + ".corrupt.1"), "second");
    EXPECT_EQ(ReadTextFile(file.string() + ".corrupt.2"), "third");
    EXPECT_FALSE(FileExists(file));
    // The third round already moved the file, so this call finds nothing to move and must report
    // that in its text instead of throwing.
    EXPECT_THAT(KeepAside(file), HasSubstr("could not keep it aside: Cannot move file " + file.string()));
}

// Before, every bad start added one more file and finding a free number probed each earlier one.
TEST_F(Files, KeepAsideKeepsTheNewestThreeOfAFileAndTouchesNoOtherName) {
    const fs::path file = At("progress");
    // The copy without a number counts as the oldest. With numbers 1 to 2000 present the next copy
    // gets 2001, and only 1999, 2000 and 2001 remain.
    WriteTextFile(At("progress.corrupt"), "0");
    for (int n = 1; n <= 2000; ++n)
        std::ofstream(At("progress.corrupt." + std::to_string(n))) << n;  // quicker than a durable write
    // Near misses of the numbered form: another file's name, a leading zero, a letter, no digits
    // at all, and a longer base name. None may be counted or removed.
    const std::vector<std::string> others = {"other.corrupt", "progress.corrupt.01", "progress.corrupt.x",
                                             "progress.corrupt.", "progressX.corrupt.9"};
    for (const std::string& name : others) WriteTextFile(At(name), "theirs");
    WriteTextFile(file, "newest");
    EXPECT_EQ(KeepAside(file), "kept it as " + file.string() + ".corrupt.2001");
    std::vector<std::string> expected = others;
    expected.insert(expected.end(),
                    {"progress.corrupt.1999", "progress.corrupt.2000", "progress.corrupt.2001"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(temp_.Path()), expected);
    EXPECT_EQ(ReadTextFile(file.string() + ".corrupt.2001"), "newest");
    EXPECT_EQ(ReadTextFile(At("progress.corrupt.01")), "theirs");
}

TEST_F(Files, StoredFilesAreOwnerOnlyWhateverTheUmaskAndTheModeBefore) {
    // Under this umask a file created with the usual mode 0666 would end up as 0644, readable by
    // everyone, so a result of 0600 must come from the helpers. The umask belongs to the whole
    // process and is put back before the checks.
    const mode_t previous = ::umask(022);
    const fs::path plain = At("gameState.new"), atomic = At("commonPlayerData"),
                   appended = At("events.jsonl");
    WriteTextFile(plain, "x");
    // Widens the existing file to 0744, so the next write has to narrow the mode of a file it did
    // not create.
    fs::permissions(plain, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    WriteTextFile(plain, "y");
    WriteTextFileAtomic(atomic, "z");
    AppendTextFile(appended, "a\n");
    AppendTextFile(appended, "b\n");
    ::umask(previous);
    EXPECT_EQ(ReadTextFile(appended), "a\nb\n");
    for (const fs::path& path : {plain, atomic, appended}) {
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write)
            << path;
    }
}

TEST_F(Files, PlainWriteDiscardsLongerEarlierContent) {
    const fs::path file = At("new/gameState.new");
    WriteTextFile(file, "left over from an interrupted, longer write");
    WriteTextFile(file, "{}");
    EXPECT_EQ(ReadTextFile(file), "{}");
}

TEST_F(Files, ReadGivesBackEveryByteWritten) {
    // The explicit length keeps the bytes after the embedded null, where a plain C string would
    // end. It counts bytes, not characters: "é" takes two in UTF-8, which makes 19.
    const std::string bytes = std::string("line\r\nnul\0after é\n", 19) + std::string(100000, 'x');
    WriteTextFile(At("bytes"), bytes);
    EXPECT_EQ(ReadTextFile(At("bytes")), bytes);
}

TEST_F(Files, ReadOfAMissingFileNamesIt) {
    EXPECT_THAT([&] { ReadTextFile(At("missing")); },
                ThrowsMessage<std::runtime_error>(HasSubstr(At("missing").string())));
}

TEST_F(Files, MoveReplacesTheTargetAndDeleteAcceptsAnAbsentFile) {
    WriteTextFile(At("main"), "old");
    WriteTextFile(At("main.new"), "new");
    MoveFile(At("main.new"), At("main"));
    EXPECT_EQ(ReadTextFile(At("main")), "new");
    EXPECT_FALSE(FileExists(At("main.new")));

    DeleteFile(At("main"));
    EXPECT_FALSE(FileExists(At("main")));
    EXPECT_NO_THROW(DeleteFile(At("main")));
    // Has no result to compare; the test fails here only if the call throws.
    SyncDirectory(temp_.Path());
}

TEST_F(Files, FailedMoveNamesBothFiles) {
    EXPECT_THAT([&] { MoveFile(At("absent"), At("target")); },
                ThrowsMessage<std::runtime_error>(
                    ::testing::AllOf(HasSubstr(At("absent").string()), HasSubstr(At("target").string()))));
}

TEST_F(Files, ExistsOnlyForRegularFiles) {
    CreateDirectories(At("a/b"));
    // The repeated call meets directories that already exist and must accept them.
    CreateDirectories(At("a/b"));
    WriteTextFile(At("a/b/c"), "");
    EXPECT_TRUE(FileExists(At("a/b/c")));
    EXPECT_FALSE(FileExists(At("a/b")));
    EXPECT_FALSE(FileExists(At("a/b/d")));
    // "c" is a regular file, so no directory can be created below it.
    EXPECT_THROW(CreateDirectories(At("a/b/c/d")), std::runtime_error);
}

}  // namespace
}  // namespace sixages
