/*
 * Checks version parsing and comparison, the record of the first start, the two readings of the
 * system clock and the stored application version. The services write to an in-memory preferences
 * store that the tests also read by key, so key names and text formats are pinned together with
 * the results. The first-start tests pass in a clock they control, which makes the stored time
 * predictable.
 */
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "game/persistence/AppVersionService.h"
#include "game/persistence/DateTimeService.h"
#include "game/persistence/FirstStartService.h"
#include "game/persistence/InMemoryPlayerPrefsManager.h"
#include "game/persistence/Version.h"

namespace sixages::game {
namespace {

using namespace std::chrono;

TEST(Version, FromStringTakesOneToThreeNumbersAndFillsTheRestWithZero) {
    EXPECT_EQ(Version::FromString("1").ToString(), "1.0.0");
    EXPECT_EQ(Version::FromString("2.5").ToString(), "2.5.0");
    // A fourth number is dropped silently, whereas stray text after the third, as in "1.2.3x"
    // below, is refused.
    EXPECT_EQ(Version::FromString("1.2.3.4").ToString(), "1.2.3");
    EXPECT_EQ(Version::FromString("-1.20.300").ToString(), "-1.20.300");
    for (const char* bad : {"", "a", "1.", "1.x", "1.2.3x", " 1"}) {
        try {
            Version::FromString(bad);
            // Reached only when parsing did not throw.
            ADD_FAILURE() << bad;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), "version " + std::string(bad) + " has wrong format");
        }
    }
}

TEST(Version, ComparisonsGoByMajorMinorPatchButGreaterOrEqualIgnoresThePatch) {
    const Version low(1, 2, 0);
    const Version high(1, 2, 5);
    // 1.2.0 counts as greater than or equal to 1.2.5 because major and minor match, yet it is also
    // less than it below; the two answers are not opposites.
    EXPECT_TRUE(low.IsGreaterThanOrEqual(high));
    EXPECT_TRUE(high.IsGreaterThan(low));
    EXPECT_TRUE(low.IsLessThan(high));
    EXPECT_FALSE(low.IsEqual(high));
    EXPECT_TRUE(low.IsEqual(Version(1, 2, 0)));
    EXPECT_EQ(low.CompareTo(high), -1);
    EXPECT_EQ(high.CompareTo(low), 1);
    EXPECT_EQ(high.CompareTo(Version(1, 2, 5)), 0);
    EXPECT_TRUE(Version(2, 0, 0).IsGreaterThan(Version(1, 9, 9)));
    EXPECT_FALSE(Version(1, 1, 9).IsGreaterThanOrEqual(Version(1, 2, 0)));
}

// A clock that says what the test sets.
class FixedClock final : public IDateTimeService {
public:
    DateTimeOffset UtcNow() const override { return {now, minutes(0)}; }
    // The same moment as UtcNow with an offset of one hour, so a time stored from the local
    // reading would show 18:04:05 instead of 17:04:05.
    DateTimeOffset Now() const override { return {now, minutes(60)}; }
    // The 250 milliseconds do not fit the stored text, so the time read back is expected in whole
    // seconds.
    system_clock::time_point now =
        sys_days(year(2026) / 3 / 9) + hours(17) + minutes(4) + seconds(5) + milliseconds(250);
};

class FirstStart : public ::testing::Test {
protected:
    std::shared_ptr<InMemoryPlayerPrefsManager> prefs = std::make_shared<InMemoryPlayerPrefsManager>();
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    // Takes the store and the clock, so both must be declared before it.
    FirstStartService service{prefs, clock};
};

TEST_F(FirstStart, OnlyTheFirstCallRunsTheActionAndStoresTheTime) {
    EXPECT_FALSE(service.GetFirstStartTimeUtc());
    int actions = 0;
    service.SaveFirstStart([&actions] { ++actions; });
    EXPECT_TRUE(prefs->GetValue<bool>("Game.FirstStart"));
    EXPECT_EQ(prefs->GetValue<std::string>("Game.FirstStartTime"), "03/09/2026 17:04:05");
    // Two days later, a second call that stored the time again would be caught by the check on the
    // first start below.
    clock->now += hours(48);
    service.SaveFirstStart([&actions] { ++actions; });
    EXPECT_EQ(actions, 1);
    // The flag is true after the first call and false after the second, so it tells whether the
    // latest call was the first start, not whether one ever happened.
    EXPECT_FALSE(prefs->GetValue<bool>("Game.FirstStart"));
    const auto first = service.GetFirstStartTimeUtc();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Utc, sys_days(year(2026) / 3 / 9) + hours(17) + minutes(4) + seconds(5));
    EXPECT_EQ(first->Offset, minutes(0));
    FirstStartService later(prefs, clock);
    EXPECT_EQ(later.GetFirstStartTimeUtc(), first) << "a new service reads the same time back";
}

TEST_F(FirstStart, AStoredTimeOfAnotherFormIsRefused) {
    for (const char* bad : {"2026-03-09 17:04:05", "13/09/2026 17:04:05", "03/09/2026 5:04:05 PM", ""}) {
        prefs->SetValue("Game.FirstStartTime", bad);
        // A new reader for each text, so that nothing an earlier one read can affect the result.
        FirstStartService reader(prefs, clock);
        EXPECT_THROW(reader.GetFirstStartTimeUtc(), std::invalid_argument) << bad;
    }
}

TEST(DateTimeService, NowAndUtcNowShowTheSameMomentWithTheirOffsets) {
    const DateTimeService clock;
    const DateTimeOffset utc = clock.UtcNow();
    const DateTimeOffset local = clock.Now();
    EXPECT_EQ(utc.Offset, minutes(0));
    // The clocks are read one after the other, so a little slack is needed; a minute is still far
    // less than an hour's offset wrongly added to the moment.
    EXPECT_LT(abs(local.Utc - utc.Utc), minutes(1));
}

TEST(AppVersionService, StoresTheRunningVersionAndParsesIt) {
    auto prefs = std::make_shared<InMemoryPlayerPrefsManager>();
    AppVersionService service(prefs);
    service.Initialize();
    EXPECT_EQ(prefs->GetValue<std::string>("AppVersion"), Application::Version());
    // The running version is parsed before comparing, since a short form such as "2.5" comes back
    // as "2.5.0".
    EXPECT_EQ(service.GetVersion().ToString(), Version::FromString(Application::Version()).ToString());
}

}  // namespace
}  // namespace sixages::game
