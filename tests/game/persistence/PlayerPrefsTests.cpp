/*
 * Checks the two preference managers: the persistent one, which works in memory and reaches its
 * file on Save, and the in-memory one, which keeps values of any type. The persistent tests write
 * through one manager, save, and open another on the same file, since a manager reads the file
 * only when it is made. The two differ on purpose in their failures: a missing key without a
 * default throws in the first and gives the type's default in the second. The last test pins the
 * key texts under which values are stored.
 */
#include <any>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Vector3.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/persistence/InMemoryPlayerPrefsManager.h"
#include "game/persistence/PersistancePlayerPrefsManager.h"
#include "game/persistence/PlayerPrefsKeys.h"

#include "PersistenceTestSupport.h"

namespace sixages::game {
namespace {

class PersistentPrefs : public DataDirectory {
protected:
    // Lies inside the data directory, unlike the player files beside it, and must equal the
    // manager's DefaultFile, as the first test checks.
    std::filesystem::path File() const { return Dir() / "playerPrefs"; }
    // A manager over the preference file, made now (it reads the file when made).
    std::unique_ptr<PersistancePlayerPrefsManager> Open() const {
        return std::make_unique<PersistancePlayerPrefsManager>(File());
    }
};

TEST_F(PersistentPrefs, EachTypeIsStoredAsTheEngineStoreKeepsItAndReadsBackAfterASave) {
    auto prefs = Open();
    prefs->SetValue(Value(PlayerPrefsKeys::MusicOn), true);
    // The second value for the same key replaces the first, so false is what reaches the file.
    prefs->SetValue(Value(PlayerPrefsKeys::MusicOn), false);
    prefs->SetValue("count", 7);
    prefs->SetValue("volume", 0.25f);
    prefs->SetValue("AppVersion", "1.2.3");
    prefs->Save();
    const PreferenceStore engine(File());
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine.GetInt("musicon", -1), 0) << "a bool is the integer 0 or 1";
    EXPECT_EQ(engine.GetString("AppVersion"), "1.2.3");
    auto again = Open();
    EXPECT_FALSE(again->GetValue<bool>("musicon"));
    EXPECT_EQ(again->GetValue<int>("count"), 7);
    EXPECT_EQ(again->GetValue<float>("volume"), 0.25f);
    EXPECT_EQ(again->GetValue<std::string>("AppVersion"), "1.2.3");
    EXPECT_EQ(File(), PersistancePlayerPrefsManager::DefaultFile());
}

TEST_F(PersistentPrefs, ABoolStoredAsAnyIntegerButOneReadsFalse) {
    auto prefs = Open();
    // A bool is read as "equal to 1", not as "not zero", so 2 gives false.
    prefs->SetValue("soundfxon", 2);
    EXPECT_FALSE(prefs->GetValue<bool>("soundfxon"));
    prefs->SetValue("soundfxon", 1);
    EXPECT_TRUE(prefs->GetValue<bool>("soundfxon"));
}

TEST_F(PersistentPrefs, MissingKeysAndOtherTypesFailWithTheirMessages) {
    auto prefs = Open();
    // The default is returned but not stored, which is why HasKey is still false afterwards.
    EXPECT_TRUE(prefs->GetValue<bool>("vibrationon", true)) << "the default of a missing key";
    EXPECT_FALSE(prefs->HasKey("vibrationon"));
    // Turns the expected exception into its text. Only std::invalid_argument is caught, so an
    // exception of another type escapes and fails the test.
    const auto message = [&prefs](auto call) {
        try {
            call(*prefs);
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([](IPlayerPrefsManager& p) { p.GetValue<int>("GeoLoc"); }),
              "PlayerPrefs does not contain key GeoLoc");
    // 2.5 is a double, and the store takes float but not double; 2.5f would have been accepted.
    EXPECT_EQ(message([](IPlayerPrefsManager& p) { p.SetValue("GeoLoc", 2.5); }),
              "Cannot store value with type + double to PlayerPrefs");
    // The key must exist now, or the read below would fail as a missing key before its type
    // mattered.
    prefs->SetValue("GeoLoc", std::string("{}"));
    EXPECT_EQ(message([](IPlayerPrefsManager& p) { p.GetValue<Vector3>("GeoLoc"); }),
              "Cannot get value with type + sixages::Vector3 by key GeoLoc from PlayerPrefs");
}

TEST_F(PersistentPrefs, KeysAreDeletedOneByOneOrAllAtOnce) {
    auto prefs = Open();
    prefs->SetValue("a", 1);
    prefs->SetValue("b", 2);
    prefs->DeleteKey("a");
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_TRUE(prefs->HasKey("b"));
    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("b"));
}

TEST_F(PersistentPrefs, AnOversizedOrTooDeepFileIsSetAsideWithOneErrorAndTheStoreStartsEmpty) {
    std::string aside = File().string() + ".corrupt";
    // The first text is one byte over the size limit. The second is tiny but opens 1000 arrays, so
    // it is the depth that counts there.
    for (const std::string& text :
         {std::string(PersistancePlayerPrefsManager::kMaxFileSize + 1, ' '), std::string(1000, '[')}) {
        Put(File(), text);
        // Made anew in each round, so that the count of one line covers this round's load alone.
        LogCapture log;
        auto prefs = Open();
        EXPECT_FALSE(prefs->HasKey("musicon"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot load preferences from " + File().string()));
        EXPECT_EQ(Text(aside), text);
        // The second round finds ".corrupt" taken by the first, so its file must go to the next
        // free name.
        aside = File().string() + ".corrupt.1";  // the first one is not replaced
        // The emptied store must still be usable: a value set now is saved to the original path
        // and read back by a new manager.
        prefs->SetValue("musicon", true);
        prefs->Save();
        EXPECT_TRUE(Open()->GetValue<bool>("musicon"));
    }
}

TEST(InMemoryPlayerPrefs, KeepsAnyTypeAndGivesTheTypesDefaultForAMissingKey) {
    InMemoryPlayerPrefsManager prefs;
    EXPECT_EQ(prefs.GetValue<int>("count"), 0);
    EXPECT_EQ(prefs.GetValue<std::string>("name"), "");
    prefs.SetValue("where", Vector3{1.0f, 2.0f, 3.0f});
    EXPECT_EQ(prefs.GetValue<Vector3>("where"), (Vector3{1.0f, 2.0f, 3.0f}));
    // The stored Vector3 is not converted. A wrong type surfaces as the exception of std::any, not
    // as the std::invalid_argument of the persistent manager.
    EXPECT_THROW(prefs.GetValue<int>("where"), std::bad_any_cast);
    // A default does not create the key: 5 is returned here, and the 3 set afterwards wins over
    // the same default.
    EXPECT_EQ(prefs.GetValue<int>("count", 5), 5);
    prefs.SetValue("count", 3);
    EXPECT_EQ(prefs.GetValue<int>("count", 5), 3);
    prefs.DeleteKey("count");
    EXPECT_FALSE(prefs.HasKey("count"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("where"));
}

// These texts are the keys in players' preference files, so changing one would make the value
// saved under the old text unreachable.
TEST(PlayerPrefsKeys, TheKeyTextIsTheLowerCaseName) {
    EXPECT_EQ(Value(PlayerPrefsKeys::MusicOn), "musicon");
    EXPECT_EQ(Value(PlayerPrefsKeys::SoundFxOn), "soundfxon");
    EXPECT_EQ(Value(PlayerPrefsKeys::VibrationOn), "vibrationon");
}

}  // namespace
}  // namespace sixages::game
