// The flags that set up a main-menu visit: the wall clock, store values and the menu goal.
#include "app/CommandLine.h"
#include "engine/device/SteppedClock.h"
#include "tests/app/ParseFlags.h"

#include <gtest/gtest.h>

namespace {

// The kind is chosen from the text after the equals sign, and std::get throws if the setting holds
// the other kind, so each line checks the kind as well as the value.
TEST(MenuFlags, StoreValuesAreNumbersWhenTheyAreWholeNumbersAndTextsOtherwise) {
    std::string error;
    // The key ends at the first equals sign, so nextEnergyTime=a=b gives the value a=b. An empty
    // value is allowed and stays a text, and 99999999999 is past the 2147483647 a 32-bit int can
    // hold, so it is kept as text instead of being cut down.
    auto cl = ParseFlags({"--set-pref", "numberOfCoins=30000", "--set-pref", "nextEnergyTime=a=b",
                          "--set-pref", "x=-7", "--set-pref", "y=", "--set-pref", "z=99999999999"},
                         &error);
    ASSERT_TRUE(cl) << error;
    ASSERT_EQ(cl->setPrefs.size(), 5u);
    EXPECT_EQ(std::get<int>(cl->setPrefs[0].value), 30000);
    EXPECT_EQ(cl->setPrefs[1].key, "nextEnergyTime");
    EXPECT_EQ(std::get<std::string>(cl->setPrefs[1].value), "a=b");
    EXPECT_EQ(std::get<int>(cl->setPrefs[2].value), -7);
    EXPECT_EQ(std::get<std::string>(cl->setPrefs[3].value), "");
    EXPECT_EQ(std::get<std::string>(cl->setPrefs[4].value), "99999999999") << "too big a number";
}

TEST(MenuFlags, BadMenuFlagsAreRefusedWithTheirUse) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // 2024-02-30 has the right shape but is no day of the calendar; the other two clock values
    // fail on shape, one with a space for the T and one with a zone letter at the end.
    for (const Case& c :
         {Case{{"--set-pref", "=1"}, "KEY=VALUE"}, Case{{"--set-pref", "noequals"}, "KEY=VALUE"},
          Case{{"--clock", "2024-02-30T10:00:00"}, "YYYY-MM-DDTHH:MM:SS"},
          Case{{"--clock", "2024-03-05 10:00:00"}, "YYYY-MM-DDTHH:MM:SS"},
          Case{{"--clock", "2024-03-05T10:00:00Z"}, "YYYY-MM-DDTHH:MM:SS"},
          Case{{"--autoplay-menu", "level:0"}, "level:N"},
          Case{{"--autoplay-menu", "unlock:grass"}, "unlock:ROAD"},
          Case{{"--autoplay-menu", "buy:2"}, "buy:1|3|5"}, Case{{"--autoplay-menu"}, "level:N"},
          Case{{"--back", "0"}, "FRAME"}, Case{{"--back", "x"}, "FRAME"}}) {
        std::string error;
        EXPECT_FALSE(ParseFlags(c.args, &error)) << c.args.back();
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// No --autoplay is given here: the goal alone has to set it, and the goal's text is kept as
// written.
TEST(MenuFlags, AMenuGoalTurnsTheAutopilotOn) {
    std::string error;
    for (const char* goal : {"grass", "asphalt", "level:12", "unlock:desert", "buy:5"}) {
        auto cl = ParseFlags({"--autoplay-menu", goal}, &error);
        ASSERT_TRUE(cl) << goal;
        EXPECT_TRUE(cl->autoplay);
        EXPECT_EQ(cl->autoplayMenu, goal);
    }
}

TEST(MenuFlags, TheSteppedClockStartsAtTheLocalTimeAndMovesOnlyForward) {
    auto start = engine::ParseLocalTimestamp("2024-03-05T10:00:00");
    ASSERT_TRUE(start);
    engine::SteppedClock clock(*start);
    EXPECT_EQ(clock.Now(), *start);
    // Sixty steps of 1/60 make one second. Were the step of -5 counted, the clock would stand four
    // seconds before its start.
    for (int i = 0; i < 60; ++i)
        clock.Advance(1.0 / 60.0);
    clock.Advance(-5);
    EXPECT_NEAR(std::chrono::duration<double>(clock.Now() - *start).count(), 1.0, 1e-9);
    // Reading the time back in the machine's own zone gives 10 wherever the test runs.
    const std::time_t t = engine::ToTimeT(*start);
    std::tm local{};
    localtime_r(&t, &local);
    EXPECT_EQ(local.tm_hour, 10) << "local time, not UTC";
}

} // namespace
