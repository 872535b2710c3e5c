/*
 * Checks how PreferenceStore keeps typed values in a JSON file: exact round trips, defaults for
 * missing or mistyped keys, changes that wait for Save, and recovery from a file it cannot read. A
 * store loads its file when constructed, so the tests judge what was persisted by opening a second
 * store on the same path or by reading the raw text. The corrupt-file suite reuses the fixture's
 * paths and takes the file's content as its parameter.
 */
#include "engine/prefs/PreferenceStore.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "../json/TempDirectory.h"
#include "ParamNames.h"
#include "engine/core/Log.h"
#include "engine/json/Files.h"

namespace sixages {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreFile : public ::testing::Test {
protected:
    // The fixture does not create the "files" directory, which lets a test check that Save makes
    // it.
    fs::path File() const { return temp_.Path() / "files" / "prefs.json"; }
    fs::path Aside() const { return temp_.Path() / "files" / "prefs.json.corrupt"; }

    TempDirectory temp_;
};

// Floats are compared by bit pattern because == would reject a NaN that came back intact and
// accept 0.0f in place of -0.0f.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

TEST_F(PreferenceStoreFile, SavedValuesReadBackExactlyInANewStore) {
    // Values that a careless text conversion would lose: 0.1f has no exact binary form, 16777216
    // is 2^24, where float stops holding each integer, and infinity and NaN have no JSON number
    // form.
    const float floats[] = {0.1f,
                            3.14159265f,
                            -0.0f,
                            16777216.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    {
        PreferenceStore store(File());
        store.SetInt("musicon", 1);
        store.SetInt("lowest", std::numeric_limits<int>::min());
        for (int i = 0; i < static_cast<int>(std::size(floats)); ++i) {
            store.SetFloat("float" + std::to_string(i), floats[i]);
        }
        // The value contains quotes and a non-ASCII letter, so it must survive escaping inside the
        // JSON file.
        store.SetString("GeoLoc", R"({"city":"Zürich","ts":1700000000})");
        store.SetString("Empty", "");
        store.Save();
    }
    const PreferenceStore loaded(File());
    EXPECT_EQ(loaded.GetInt("musicon"), 1);
    EXPECT_EQ(loaded.GetInt("lowest"), std::numeric_limits<int>::min());
    for (int i = 0; i < static_cast<int>(std::size(floats)); ++i) {
        // The default 7.0f is not among the saved values, so a lost key cannot pass as a match.
        EXPECT_EQ(Bits(loaded.GetFloat("float" + std::to_string(i), 7.0f)), Bits(floats[i])) << i;
    }
    EXPECT_EQ(loaded.GetString("GeoLoc"), R"({"city":"Zürich","ts":1700000000})");
    EXPECT_TRUE(loaded.HasKey("Empty"));
    EXPECT_EQ(loaded.GetString("Empty", "default"), "");
}

TEST_F(PreferenceStoreFile, MissingKeysAndValuesOfAnotherTypeGiveTheDefault) {
    PreferenceStore store(File());
    store.SetInt("count", 3);
    store.SetFloat("volume", 0.5f);
    store.SetString("name", "Ash");

    EXPECT_EQ(store.GetInt("absent", 7), 7);
    EXPECT_EQ(store.GetFloat("absent", 0.25f), 0.25f);
    EXPECT_EQ(store.GetString("absent", "none"), "none");
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetString("absent"), "");

    EXPECT_EQ(store.GetFloat("count", 0.25f), 0.25f);  // an int is not read as a float
    EXPECT_EQ(store.GetString("count", "none"), "none");
    // The stored 0.5f is not truncated to 0; a type mismatch counts as a missing value.
    EXPECT_EQ(store.GetInt("volume", 7), 7);
    EXPECT_EQ(store.GetInt("name", 7), 7);

    store.SetString("count", "three");  // a new type replaces the old value
    // A key holds one value across the types. Had the integer 3 stayed beside the new string, this
    // would return 3 instead of 7.
    EXPECT_EQ(store.GetInt("count", 7), 7);
    EXPECT_EQ(store.GetString("count"), "three");
}

TEST_F(PreferenceStoreFile, DeletionsAndChangesReachTheFileOnlyOnSave) {
    PreferenceStore store(File());
    store.SetInt("musicon", 1);
    store.SetInt("soundfxon", 1);
    store.SetString("AppVersion", "0.1.0");
    store.Save();

    store.DeleteKey("soundfxon");
    // Deleting an unknown key is allowed and changes nothing.
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("soundfxon"));
    // The temporary store reads the file as last saved, where the key still exists although the
    // first store has dropped it.
    EXPECT_TRUE(PreferenceStore(File()).HasKey("soundfxon"));

    store.Save();
    const PreferenceStore afterDelete(File());
    EXPECT_FALSE(afterDelete.HasKey("soundfxon"));
    EXPECT_TRUE(afterDelete.HasKey("musicon"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("musicon"));
    store.Save();
    EXPECT_FALSE(PreferenceStore(File()).HasKey("AppVersion"));
}

TEST_F(PreferenceStoreFile, AMissingFileGivesAnEmptyStoreSilentlyAndSaveCreatesItsDirectory) {
    // The capture has to exist before the store, since loading happens in the constructor and a
    // message from there would otherwise be missed.
    const LogCapture log;
    PreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("musicon"));
    EXPECT_FALSE(fs::exists(File().parent_path()));
    EXPECT_TRUE(log.Lines().empty());

    store.Save();
    EXPECT_EQ(ReadTextFile(File()), R"({"ints":{},"floats":{},"strings":{}})");
}

TEST_F(PreferenceStoreFile, SavedFileHoldsOneSectionPerTypeWithSortedKeys) {
    PreferenceStore store(File());
    // The keys are set in an order that differs from the expected text, both between sections and
    // within "ints", so insertion order cannot pass. Floats are written as strings: 1.0f becomes
    // "1".
    store.SetString("b", "x");
    store.SetFloat("volume", 1.0f);
    store.SetInt("soundfxon", 1);
    store.SetInt("musicon", 0);
    store.Save();
    EXPECT_EQ(ReadTextFile(File()),
              R"({"ints":{"musicon":0,"soundfxon":1},"floats":{"volume":"1"},"strings":{"b":"x"}})");
}

class CorruptPreferenceFile : public PreferenceStoreFile,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(CorruptPreferenceFile, LoadsEmptyLogsTheFileAndKeepsItAside) {
    const std::string content = GetParam();
    // Written before the store is constructed, because that is when the content gets parsed and
    // rejected.
    WriteTextFile(File(), content);
    const LogCapture log;

    PreferenceStore store(File());
    // Some contents hold a readable "a" before the error, such as the one with a missing brace.
    // Nothing read up to that point may be kept.
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, File().string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, Aside().string()));
    EXPECT_FALSE(FileExists(File()));
    EXPECT_EQ(ReadTextFile(Aside()), content);

    // The store stays usable after a failed load: saving writes a fresh file at the original path
    // and leaves the copy set aside as it was.
    store.SetInt("a", 1);
    store.Save();
    EXPECT_EQ(PreferenceStore(File()).GetInt("a"), 1);
    EXPECT_EQ(ReadTextFile(Aside()), content);
}

// Besides broken syntax, these cover valid JSON of the wrong shape: 2147483648 is one more than a
// 32-bit int holds, a float must be a string with a decimal point, and an unknown section rejects
// the whole file.
INSTANTIATE_TEST_SUITE_P(PreferenceStore, CorruptPreferenceFile,
                         ::testing::Values("", "not json", R"({"ints":{"a":1})", R"([1,2])",
                                           R"({"ints":{"a":1}} trailing)", R"({"ints":{"a":"1"}})",
                                           R"({"ints":{"a":2147483648}})", R"({"ints":{"a":1.5}})",
                                           R"({"floats":{"a":1.5}})", R"({"floats":{"a":"1,5"}})",
                                           R"({"strings":{"a":null}})", R"({"strings":["a"]})",
                                           R"({"colours":{}})", R"({"ints":{"a":1e400}})"),
                         sixages::test::IndexedTextName{});

}  // namespace
}  // namespace sixages
