/*
 * Drives the threaded save store through its life on disk: saving, rotating, loading, restoring
 * and removing. A save passes through three queues, strings, then pools, then writes, and most
 * tests here run those queues by hand, so they choose exactly where a save stands when another
 * arrives or the store goes away. What comes out is checked by loading it back, by the raw text of
 * the files and by the captured log. Files put in place beforehand stand for broken or interrupted
 * earlier runs. The last test leaves the steps to the real executors instead.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/json/Files.h"
#include "game/persistence/GameStateService.h"
#include "game/persistence/PersistenceTestSupport.h"

namespace sixages::game {
namespace {

// Holds one store over hand-run executors. Members are destroyed in reverse order, so the fixture
// lets go of its store before the executors that still hold its steps.
class ThreadedStore : public DataDirectory {
protected:
    void SetUp() override {
        // The base's set-up goes first, since the store's paths lie inside Dir().
        DataDirectory::SetUp();
        store = run.Store();
    }
    // Runs the serialise and encode steps of every save requested so far, oldest first.
    void Encode() {
        while (run.strings->Pending() > 0) run.strings->Complete();
        while (run.pools->Pending() > 0) run.pools->Complete();
    }
    std::filesystem::path Main() const { return Dir() / "gameState"; }
    std::filesystem::path New() const { return Dir() / "gameState.new"; }
    std::filesystem::path Old() const { return Dir() / "gameState.old"; }

    ManualExecutors run;
    std::shared_ptr<ThreadedLocalStorageDao<GameState>> store;
    LogCapture log;
};

TEST_F(ThreadedStore, FilesLieInsideTheDataDirectoryWithTheirSiblings) {
    EXPECT_EQ(store->Paths().File, Main());
    EXPECT_EQ(store->Paths().NewFile, New());
    EXPECT_EQ(store->Paths().OldFile, Old());
}

TEST_F(ThreadedStore, ASaveIsWrittenByThreeStepsAndRotatesThePreviousFile) {
    store->Save(MarkedState(1));
    // Save itself does no work on the text: it leaves one step in the first queue and returns.
    EXPECT_EQ(run.strings->Pending(), 1u);
    Encode();
    ASSERT_EQ(run.writes->Pending(), 1u);
    EXPECT_FALSE(FileExists(Main())) << "nothing is written before the write step";
    run.writes->Complete();
    // The marker travels as Timer.Seconds of the first record, so MarkedState(1) can be recognised
    // in the raw text.
    EXPECT_EQ(Text(Main()), R"({"SaveState":[{"Timer":{"Seconds":1},"Uid":{}}]})");
    store->Save(MarkedState(2));
    Encode();
    run.writes->Complete();
    EXPECT_EQ(MarkerOf(store->Load()), 2);
    // The second write moved the first save here: main holds 2, .old holds 1, and .new was used up
    // by the renaming.
    EXPECT_EQ(Text(Old()), R"({"SaveState":[{"Timer":{"Seconds":1},"Uid":{}}]})");
    EXPECT_FALSE(FileExists(New()));
    EXPECT_FALSE(store->HasPendingSaves());
    // Two saves made one after the other get by with two pools; the test with two busy pools ends
    // with three.
    EXPECT_EQ(store->IdlePoolCount(), 2u);
}

// The saved game was written 0644 while the other stores were private.
TEST_F(ThreadedStore, TheSavedGameIsReadableByItsOwnerOnly) {
    // With this mask a file created as 0666 would come out as 0644, so a result of 0600 must be
    // the store's own doing. A stricter mask on the test machine would hide a mistake. The mask
    // belongs to the whole process, hence it is put back after the saves.
    const mode_t previous = ::umask(022);
    for (int marker : {1, 2}) {  // the first save creates the file, the second rotates it
        store->Save(MarkedState(marker));
        Encode();
        run.writes->Complete();
    }
    ::umask(previous);
    for (const auto& path : {Main(), Old()}) {
        // Masking with perms::all leaves the nine read, write and execute bits; the expected value
        // is 0600, for the rotated file as well as the new one.
        EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << path;
    }
}

TEST_F(ThreadedStore, ThreeSavesDuringAWriteDropTheSecondAndWriteTheThirdAfterTheFirst) {
    store->Save(MarkedState(1));
    Encode();
    // Save 1 is now queued for writing. Saves 2 and 3 are encoded behind it, and as only the
    // newest waiting state matters, 3 takes the place of 2.
    store->Save(MarkedState(2));
    store->Save(MarkedState(3));
    Encode();
    ASSERT_EQ(run.writes->Pending(), 1u) << "one write at a time";
    run.writes->Complete();
    EXPECT_EQ(MarkerOf(store->Load()), 1);
    // Completing the first write is what queues the waiting one; no further call to Save is
    // needed.
    ASSERT_EQ(run.writes->Pending(), 1u);
    run.writes->Complete();
    EXPECT_EQ(MarkerOf(store->Load()), 3);
    EXPECT_EQ(run.writes->Pending(), 0u);
    EXPECT_EQ(store->IdlePoolCount(), 3u) << "the third save needed a new pool while two were busy";
}

TEST_F(ThreadedStore, SavesReachTheWriteInTheOrderTheyWereRequested) {
    store->Save(MarkedState(1));
    store->Save(MarkedState(2));
    // Completes the entry at index 1, the second save, while the first still waits at index 0.
    run.strings->Complete(1);  // the second save's text is ready first
    run.pools->Complete();
    EXPECT_EQ(run.writes->Pending(), 0u) << "the second save waits for the first";
    run.strings->Complete();
    run.pools->Complete();
    ASSERT_EQ(run.writes->Pending(), 1u);
    run.writes->Complete();
    EXPECT_EQ(MarkerOf(store->Load()), 1);
    // Nothing newer came while the second save waited, so it is written too and not dropped.
    run.writes->Complete();
    EXPECT_EQ(MarkerOf(store->Load()), 2);
}

TEST_F(ThreadedStore, AFailedStepIsLoggedAndReleasesTheStoreForTheNextSave) {
    GameState bad = MarkedState(1);
    // The state's records are shared as const, so a changed list is built apart and then swapped
    // in as a whole.
    std::vector<SaveState> records(1);
    records[0].Prefab = std::string("\xff\xfe");  // not UTF-8: serialising throws
    bad.SaveState = std::make_shared<const std::vector<SaveState>>(std::move(records));
    store->Save(bad);
    Encode();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot save " + Main().string()));
    // A save that fails before the write step must still leave the count of pending saves, or the
    // store would look busy for good.
    EXPECT_FALSE(store->HasPendingSaves());

    std::filesystem::create_directories(Main());  // a directory where the file goes: the write fails
    // Save 2 gets the write step and meets the directory; save 3 waits behind it and shows whether
    // a failed write still passes the turn on.
    store->Save(MarkedState(2));
    store->Save(MarkedState(3));
    Encode();
    run.writes->Complete();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Is a directory"));
    // The obstacle has to go before the second write runs, or save 3 would fail in the same way.
    std::filesystem::remove_all(Main());
    ASSERT_EQ(run.writes->Pending(), 1u) << "the store is not left writing: the waiting save goes next";
    run.writes->Complete();
    EXPECT_EQ(MarkerOf(store->Load()), 3);
    // After two failed saves the count is the same as after two good ones: a failure does not use
    // up a pool.
    EXPECT_EQ(store->IdlePoolCount(), 2u);
}

TEST_F(ThreadedStore, ASaveLargerThanTheBufferIsWrittenAndItsBufferIsNotKept) {
    // Works on a copy of the records, because the shared list is const. Each record then gets a
    // Prefab of 1,048,576 characters.
    std::vector<SaveState> records = *MarkedState(7, 3).SaveState;
    for (SaveState& record : records) {
        record.Prefab = std::string(1024 * 1024, 'p');
    }
    store->Save(GameState{std::make_shared<const std::vector<SaveState>>(std::move(records))});
    Encode();
    run.writes->Complete();
    // Makes sure the case is really the large one: if the buffer size grew past this file, the
    // checks below would prove nothing about it.
    EXPECT_GT(std::filesystem::file_size(Main()), DataPool::kBufferSize);
    EXPECT_EQ(MarkerOf(store->Load()), 7);
    EXPECT_EQ(store->IdlePoolCount(), 2u);
}

TEST_F(ThreadedStore, ALeftoverLongerNewFileDoesNotDisturbTheNextSave) {
    // The leftover is longer than the new text. A write that did not cut the file to its new
    // length would leave a tail of '[' behind the save, and the load below could not parse it.
    Put(New(), std::string(100000, '['));
    store->Save(MarkedState(4));
    Encode();
    run.writes->Complete();
    EXPECT_EQ(MarkerOf(store->Load()), 4);
}

TEST_F(ThreadedStore, LoadReadsTheMainFileElseTheOldOne) {
    EXPECT_EQ(store->Load(), nullptr) << "no files";
    // The count matters as much as the text: it must still be 1 after the load from .old, which
    // shows that this load logged nothing.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "No " + Main().string() + " yet"))
        << "a first start is no error";
    Put(Old(), R"({"SaveState":[{"Timer":{"Seconds":5}}]})");
    EXPECT_EQ(MarkerOf(store->Load()), 5) << "only the .old file";
    EXPECT_EQ(log.Lines().size(), 1u) << "a save left by an interrupted write is no error";
    Put(Main(), R"({"SaveState":[{"Timer":{"Seconds":6}}]})");
    // Both files are readable now, with 5 in .old and 6 in main; main wins.
    EXPECT_EQ(MarkerOf(store->Load()), 6);
}

// Before, the start set the broken main file aside and began a new game; only the next start found
// ".old", and a save made in between replaced it for good.
TEST_F(ThreadedStore, ABrokenMainFileIsSetAsideAndTheSameStartRestoresTheOldFileWhichTheNextSaveKeeps) {
    // Cut off after the Timer object: the record, the array and the outer object are still open,
    // so it cannot be parsed.
    const std::string broken = R"({"SaveState":[{"Timer":{"Seconds":6})";
    Put(Main(), broken);
    Put(Old(), R"({"SaveState":[{"Timer":{"Seconds":5}}]})");
    GameStateService service(store);
    service.Initialize();
    EXPECT_EQ(MarkerOf(service.GetData()), 5) << "the same start restores .old";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    // rfind with position 0 tests for a prefix: it gives 0 only if the line begins with this text.
    // The parser's own reason follows the colon.
    EXPECT_EQ(log.Lines()[0].text.rfind("Cannot load " + Main().string() + ": ", 0), 0u)
        << log.Lines()[0].text;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "; kept it as " + Main().string() + ".corrupt; restored " +
                                                  Old().string() + " instead"));
    EXPECT_EQ(Text(Main().string() + ".corrupt"), broken);

    // The critical moment: if this save rotated the broken text into .old, the last readable save
    // would be lost.
    store->Save(MarkedState(9));
    Encode();
    run.writes->Complete();
    EXPECT_EQ(MarkerOf(store->Load()), 9);
    EXPECT_EQ(Text(Old()), R"({"SaveState":[{"Timer":{"Seconds":5}}]})") << "the save keeps .old";
    EXPECT_EQ(Text(Main().string() + ".corrupt"), broken) << "and the file set aside";
}

TEST_F(ThreadedStore, ABrokenMainFileGivesWayToACompleteNewFileBeforeTheOldOne) {
    const std::string old = R"({"SaveState":[{"Timer":{"Seconds":5}}]})";
    const std::string complete = R"({"SaveState":[{"Timer":{"Seconds":7}}]})";
    // Each case gives the text of .new, the marker to be restored, and what .old holds after the
    // next save. A complete .new restores 7 and is then rotated into .old in place of 5; a cut-off
    // one is passed over, so 5 is restored and .old keeps its text.
    const struct {
        std::string newText;
        int restored;
        std::string oldAfterSave;
    } cases[] = {
        {complete, 7, complete},                      // a write that stopped before its renames
        {R"({"SaveState":[{"Timer":{"Sec)", 5, old},  // a write that stopped midway
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newText);
        // Clears what the case before left, among it its rotated .old file, so the cases do not
        // depend on their order.
        std::filesystem::remove_all(Dir());
        Put(Main(), "{");
        Put(New(), c.newText);
        Put(Old(), old);
        EXPECT_EQ(MarkerOf(store->Load()), c.restored);
        store->Save(MarkedState(9));
        Encode();
        run.writes->Complete();
        EXPECT_EQ(MarkerOf(store->Load()), 9);
        EXPECT_EQ(Text(Old()), c.oldAfterSave) << "the restored save is kept";
    }
}

TEST_F(ThreadedStore, ABrokenMainFileWithNoReadableSiblingStartsANewGame) {
    Put(Main(), R"({"SaveState":[{"Timer":{"Seconds":6})");
    Put(New(), "[");
    GameStateService service(store);
    service.Initialize();
    EXPECT_TRUE(service.GetData()->IsNewGame()) << "a corrupt save starts a new game";
    // Even a new game has a list of records, so its readers get a pointer that is not null.
    EXPECT_TRUE(service.GetData()->SaveState != nullptr);
    EXPECT_EQ(Text(Main().string() + ".corrupt"), R"({"SaveState":[{"Timer":{"Seconds":6})")
        << "the damaged file is kept aside";
    ASSERT_EQ(log.Lines().size(), 1u);
    // With nothing to fall back on, the one log line must not claim a restore.
    EXPECT_EQ(log.Lines()[0].text.find("restored"), std::string::npos);
}

// A saved world that parses but cannot be restored goes aside, so that the new game's first save cannot
// replace it unseen.
TEST_F(ThreadedStore, AStateThatCannotBeRestoredIsSetAsideAndTheCacheStartsANewGame) {
    Put(Main(), R"({"SaveState":[{"Prefab":"Player"}]})");
    GameStateService service(store);
    service.Initialize();
    EXPECT_FALSE(service.GetData()->IsNewGame());
    // The file was loaded without complaint, so the fault is found by the caller, whose reason
    // ends up in the log line. The cached state must change along with the file, or the game would
    // go on with the world just set aside.
    service.SetAside("no camera");
    EXPECT_TRUE(service.GetData()->IsNewGame());
    EXPECT_FALSE(FileExists(Main()));
    EXPECT_EQ(Text(Main().string() + ".corrupt"), R"({"SaveState":[{"Prefab":"Player"}]})");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot restore " + Main().string() +
                                                  ": no camera; kept it as " + Main().string() + ".corrupt"));
}

// The parameter is an index into the texts of the test and into the names below. A new case needs
// an entry at the same place in both arrays and a higher end of the range.
class BrokenSave : public ThreadedStore, public ::testing::WithParamInterface<int> {};

TEST_P(BrokenSave, IsSetAsideWithOneErrorLineAndTheOldFileIsRestored) {
    // The last three are more than cut-off files: a Timer that is a string instead of an object,
    // 100,000 nested objects that must end in an error and not exhaust the stack, and well-formed
    // JSON whose player position of 1e9 is refused.
    const std::string texts[] = {
        "", R"({"SaveState":[{"Timer":{"Seconds":)", R"({"SaveState":[{"Timer":"1"}]})",
        std::string(100000, '{'),
        R"({"SaveState":[],"Player":{"Position":"1e9|0|0","Facing":"0|0|0|1","Tile":{}}})"};
    const std::string& text = texts[GetParam()];
    Put(Main(), text);
    Put(Old(), R"({"SaveState":[{"Timer":{"Seconds":5}}]})");
    EXPECT_EQ(MarkerOf(store->Load()), 5);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot load " + Main().string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "restored " + Old().string() + " instead"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kept it as " + Main().string() + ".corrupt"));
    EXPECT_EQ(Text(Main().string() + ".corrupt"), text);
    EXPECT_EQ(Text(Old()), R"({"SaveState":[{"Timer":{"Seconds":5}}]})") << "the save before is left alone";
}

// Gives the cases readable names in place of numbers. GoogleTest wants them unique and made of
// letters and digits.
std::string BrokenSaveName(const ::testing::TestParamInfo<int>& info) {
    constexpr const char* kNames[] = {"Empty", "Truncated", "WrongShape", "NestedTooDeep", "PlayerFarAway"};
    return kNames[info.param];
}

// The end of Range is exclusive: the indices run from 0 to 4, matching the five texts and names.
INSTANTIATE_TEST_SUITE_P(ThreadedStore, BrokenSave, ::testing::Range(0, 5), BrokenSaveName);

TEST_F(ThreadedStore, RemoveDeletesTheMainNewAndOldFiles) {
    Put(Main(), "{}");
    Put(Old(), "{}");
    Put(New(), "{}");
    store->Remove();
    EXPECT_FALSE(FileExists(Main()));
    EXPECT_FALSE(FileExists(Old()));
    EXPECT_FALSE(FileExists(New())) << "a new game leaves nothing of the old world behind";
}

TEST_F(ThreadedStore, ContinuationsAfterTheStoreIsGoneDoNothing) {
    store->Save(MarkedState(1));
    // The first step is still queued when the store goes. It must not keep the store alive, or
    // Encode would carry the save on to the write queue.
    store.reset();
    Encode();
    EXPECT_EQ(run.writes->Pending(), 0u);
    EXPECT_FALSE(FileExists(Main()));
}

TEST_F(ThreadedStore, TheRealExecutorsWriteTheSaveOnceFramesPollThem) {
    const auto real = RealStore();
    // No step is completed by hand here, so the wait has to come before the load.
    real->Save(MarkedState(8, 100));
    WaitUntilWritten(*real);
    EXPECT_EQ(MarkerOf(real->Load()), 8);
}

}  // namespace
}  // namespace sixages::game
