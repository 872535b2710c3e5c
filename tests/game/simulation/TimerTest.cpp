/*
 * Checks the arithmetic and text form of Timer, and how uids are handed out and written as text.
 * The uid generator keeps its state between calls and tests, so its test clears it at the start
 * and at the end.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "game/simulation/Timer.h"
#include "game/simulation/UidGenerator.h"

namespace sixages::game {
namespace {

TEST(Timer, IncrementSetsEveryFieldFromSecondsRoundedToTheMillisecond) {
    struct Case {
        float seconds;
        Timer expected;  // (minutes, seconds, hours)
    };
    // Rounding comes first: 59.9996 becomes 60.000 and carries into a minute, while 59.9994
    // becomes 59.999 and stays at 59 s. Whole days are dropped, so 86405 = 86400 + 5 leaves 5 s.
    // Negative input gives negative fields: -61 is -1 min -1 s.
    const Case cases[] = {
        {0.0f, Timer(0, 0, 0)},        {3723.0f, Timer(2, 3, 1)},     {59.9996f, Timer(1, 0, 0)},
        {59.9994f, Timer(0, 59, 0)},   {86405.0f, Timer(0, 5, 0)},    {3599.5f, Timer(59, 59, 0)},
        {-61.0f, Timer(-1, -1, 0)},
    };
    for (const Case& c : cases) {
        // Starts from the maximum so that a field Increment failed to write would show up.
        Timer t = Timer::Max();
        t.Increment(c.seconds);
        EXPECT_EQ(t.Hours, c.expected.Hours) << c.seconds;
        EXPECT_EQ(t.Minutes, c.expected.Minutes) << c.seconds;
        EXPECT_EQ(t.Seconds, c.expected.Seconds) << c.seconds;
    }
}

TEST(Timer, IncrementRejectsDurationsTooLargeToHold) {
    Timer t;
    EXPECT_THROW(t.Increment(1e15f), std::overflow_error);
    // NaN compares false with every number, so a plain "greater than the limit" test would let it
    // through.
    EXPECT_THROW(t.Increment(std::numeric_limits<float>::quiet_NaN()), std::overflow_error);
    EXPECT_NO_THROW(t.Increment(9e11f));
}

TEST(Timer, TextFormCountsAndEquality) {
    EXPECT_EQ(Timer(5, 9, 0).ToString(), "05 : 09");
    EXPECT_EQ(Timer(0, 0, 0).ToString(), "00 : 00");
    const Timer t(2, 3, 1);
    EXPECT_FLOAT_EQ(t.ToFloat(), 3723.0f);
    EXPECT_EQ(t.ToInt(), 123) << "hours are not counted";
    EXPECT_TRUE(t.Equals(Timer(2, 3, 5))) << "hours are not compared";
    EXPECT_FALSE(t.Equals(Timer(2, 4, 1)));
    EXPECT_EQ(Timer::Max().Hours, 2147483647);
}

TEST(UidGenerator, CountsFromZeroAfterClearSkipsReservedAndWraps) {
    UidGenerator::Clear();
    EXPECT_EQ(UidGenerator::Next(), Uid(0));
    UidGenerator::Reserve(Uid(1));
    EXPECT_EQ(UidGenerator::Next(), Uid(2)) << "1 is reserved";
    // Clear also forgets reservations: 1 was reserved above, yet it is handed out again below.
    UidGenerator::Remove(Uid(0));
    UidGenerator::Clear();
    EXPECT_EQ(UidGenerator::Next(), Uid(0));
    EXPECT_EQ(UidGenerator::Next(), Uid(1));

    UidGenerator::Clear();
    for (int i = 0; i < 3; ++i) UidGenerator::Next();  // 0, 1, 2 in use
    // Walk the counter up to the top without filling the set.
    while (UidGenerator::NextUid() != 2147483646) {
    }
    EXPECT_EQ(UidGenerator::Next(), Uid(3)) << "wraps from 2147483647 to 0 and skips 0, 1, 2";
    UidGenerator::Clear();
}

TEST(Uid, TextFormRoundTripsForZeroAndMinusOne) {
    for (const Uid uid : {Uid(0), Uid::Empty()}) {
        EXPECT_EQ(Uid::Parse(uid.ToString()), uid);
    }
}

}  // namespace
}  // namespace sixages::game
