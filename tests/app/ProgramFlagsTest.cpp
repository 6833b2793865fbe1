// The program's flags are its interface for tests, content checks and benchmarks, and the
// --stats line is read by people and scripts: both are pinned down here.
#include "app/CommandLine.h"
#include "app/FrameStats.h"
#include "tests/app/ParseFlags.h"

#include "engine/device/SteppedClock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(ProgramFlags, EveryFlagReachesItsSetting) {
    // Flags that may be repeated, such as --press, add to a list in the order given.
    auto cl = ParseFlags({"--headless",
                          "--scene",
                          "GrassRoad",
                          "--frames",
                          "3600",
                          "--dt",
                          "0.02",
                          "--prefs",
                          "p.db",
                          "--press",
                          "30:HUD/Jump.Button.Press",
                          "--press",
                          "40:Game.GameController.SetRoadType=1",
                          "--screenshot",
                          "a@b.png@120",
                          "--size",
                          "2340x1080",
                          "--print-prefs",
                          "--stats",
                          "--fullscreen",
                          "--autoplay"});
    ASSERT_TRUE(cl);
    EXPECT_TRUE(cl->headless && cl->printPrefs && cl->stats && cl->autoplay && cl->fullScreen);
    EXPECT_EQ(cl->scene, "GrassRoad");
    EXPECT_EQ(cl->frames, 3600);
    EXPECT_FLOAT_EQ(*cl->dt, 0.02f);
    EXPECT_EQ(cl->prefs, "p.db");
    ASSERT_EQ(cl->presses.size(), 2u);
    EXPECT_EQ(cl->presses[0].frame, 30);
    // 30:HUD/Jump.Button.Press comes apart at the colon and the two dots; the slash belongs to the
    // object's path and stays in it.
    EXPECT_EQ(cl->presses[0].object, "HUD/Jump");
    EXPECT_EQ(cl->presses[0].component, "Button");
    EXPECT_EQ(cl->presses[0].operation, "Press");
    // The text after the equals sign arrives as an int, not as the text "1"; std::get throws on
    // another kind.
    EXPECT_EQ(std::get<int>(cl->presses[1].arg), 1);
    ASSERT_EQ(cl->screenshots.size(), 1u);
    EXPECT_EQ(cl->screenshots[0].file, "a@b.png"); // the last '@' separates the frame
    EXPECT_EQ(cl->screenshots[0].frame, 120);
    EXPECT_EQ(cl->width, 2340);
    EXPECT_EQ(cl->height, 1080);
}

TEST(ProgramFlags, PressArgumentsKeepTheirKind) {
    struct Case {
        const char* text;
        engine::OperationArg arg;
    };
    // Two variants are equal only when they hold the same alternative, so -3 read as a float would
    // fail here. std::monostate stands for a press with no equals sign, and 2.5 is exact in
    // binary, so comparing floats for equality is sound.
    const Case cases[] = {{"1:A.B.C=true", true},
                          {"1:A.B.C=-3", -3},
                          {"1:A.B.C=2.5", 2.5f},
                          {"1:A.B.C=RoadSelect", std::string("RoadSelect")},
                          {"1:A.B.C", std::monostate{}}};
    for (const auto& c : cases) {
        auto cl = ParseFlags({"--press", c.text});
        ASSERT_TRUE(cl) << c.text;
        EXPECT_EQ(cl->presses.at(0).arg, c.arg) << c.text;
    }
}

TEST(ProgramFlags, BadFlagsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Each message is only part of the whole error. Frame 0 is refused for a press, so presses
    // count from frame 1. A nan fails every ordered comparison, so a range check has to be written
    // to reject it. --size refuses a missing height and too large a side with the same words, and
    // a 30th of February is refused rather than carried into March.
    const Case cases[] = {
        {{"--fly"}, "unknown flag --fly"},
        {{"--frames", "-1"}, "--frames needs a whole number >= 0"},
        {{"--frames", "ten"}, "--frames needs a whole number >= 0"},
        {{"--dt", "0"}, "--dt needs seconds between 0 and 1"},
        {{"--dt", "nan"}, "--dt needs seconds between 0 and 1"},
        {{"--scene"}, "--scene needs a scene name or build index"},
        {{"--press", "0:A.B.C"}, "--press needs FRAME:OBJECT.COMPONENT.OPERATION"},
        {{"--press", "5:A.B"}, "--press needs FRAME:OBJECT.COMPONENT.OPERATION"},
        {{"--screenshot", "shot.png"}, "--screenshot needs FILE@FRAME"},
        {{"--size", "1920"}, "--size needs WxH"},
        {{"--size", "99999x10"}, "--size needs WxH"},
        // Years outside the clock's range, which the clock would otherwise carry into other
        // years (9999 into 2016, 0001 into 1754).
        {{"--clock", "-1-03-05T14:00:00"}, "--clock needs a local time"},
        {{"--clock", "27-03-05T14:00:00"}, "--clock needs a local time"},
        {{"--clock", "0001-03-05T14:00:00"}, "in the years 1970 to 2999"},
        {{"--clock", "1969-12-31T23:59:59"}, "in the years 1970 to 2999"},
        {{"--clock", "3000-01-01T00:00:00"}, "in the years 1970 to 2999"},
        {{"--clock", "9999-12-31T23:59:59"}, "in the years 1970 to 2999"},
        {{"--clock", "2026-02-30T14:00:00"}, "--clock needs a local time"},
        {{"--replay"}, "--replay needs a file"},
        {{"--replay", "run.rec", "--autoplay"}, "with no --scene, --autoplay"},
        {{"--replay-on-this-content"}, "--replay-on-this-content goes with --replay"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseFlags(c.args, &error)) << c.args[0];
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    }
}

// The opening load and the flagged scene load count as frames and as simulated time but stay out
// of the frame timings, which leaves 102 timed frames: 1 to 100 us, 4500 us and 50000 us.
TEST(FrameStatsLine, LeavesOutTheLoadingFrameAndReportsNearestRankPercentiles) {
    FrameStats stats;
    stats.BeginRun();
    stats.AddFrame(std::chrono::milliseconds(500), 1 / 60.0); // the scene load
    for (int us = 1; us <= 100; ++us)
        stats.AddFrame(std::chrono::microseconds(us), 1 / 60.0);
    // One slow frame past the histogram, most of it spent waiting: its own work is 3 ms.
    stats.AddFrame(std::chrono::microseconds(50000), 1 / 60.0, std::chrono::microseconds(3000));
    stats.AddFrame(std::chrono::microseconds(4500), 1 / 60.0, std::chrono::microseconds(4500));
    // A scene's load, under the loading panel, counts on its own.
    EXPECT_FALSE(stats.AddFrame(std::chrono::milliseconds(300), 1 / 60.0, {}, true));
    // The searched texts end in a space so that a longer number cannot pass: frames=104 would
    // otherwise match frames=1040 too.
    const std::string line = stats.Line();
    // One opening frame, a hundred short ones, two slow ones and one scene load make 104.
    EXPECT_NE(line.find("frames=104 "), std::string::npos) << line;
    // Both loads are in this sum: 104 / 60 = 1.733.
    EXPECT_NE(line.find("sim_seconds=1.733 "), std::string::npos) << line;
    // With 102 timed frames the two in the middle are 51 and 52 us, and the line gives the upper
    // one.
    EXPECT_NE(line.find("p50_frame_us=52 "), std::string::npos) << line;
    // 0.99 x 102 = 100.98, so the 101st value in order is taken, which is 4500; only the 50000 us
    // frame lies above it.
    EXPECT_NE(line.find("p99_frame_us=4500 "), std::string::npos) << line;
    EXPECT_NE(line.find("max_frame_us=50000 "), std::string::npos) << line;
    EXPECT_NE(line.find("peak_rss_kb="), std::string::npos) << line;
    // The 50000 us frame worked for only 3000 us, so the longest work belongs to the 4500 us
    // frame.
    EXPECT_NE(line.find("max_frame_cpu_us=4500 "), std::string::npos) << line;
    // Frames are numbered from 1 with the opening load included: the short ones are 2 to 101, so
    // the 50000 us frame is 102.
    EXPECT_NE(line.find("slowest_frame=102 "), std::string::npos) << line;
    // 4500 and 50000 us are over 4 ms, and only the second is over 8 ms; neither load is counted,
    // though both took far longer.
    EXPECT_NE(line.find("frames_over_4ms=2 "), std::string::npos) << line;
    EXPECT_NE(line.find("frames_over_8ms=1 "), std::string::npos) << line;
    // Of the main thread's own work, only the last frame took over 4 ms.
    EXPECT_NE(line.find("cpu_frames_over_4ms=1 cpu_frames_over_8ms=0 "), std::string::npos) << line;
    EXPECT_NE(line.find("peak_texture_kb="), std::string::npos) << line;
    // The opening frame of 500 ms is no scene load in this count, or the longest would read
    // 500000.
    EXPECT_NE(line.find("scene_loads=1 max_load_us=300000 "), std::string::npos) << line;
    EXPECT_NE(line.find(" first_frame_cpu_s="), std::string::npos) << line;
}

// The clock takes every year from 1970 to 2999 as it is written, to the second: none wraps
// round into another (2300 once started the clock in 2015).
TEST(ProgramFlags, TheClockStartsInAnyYearFrom1970To2999) {
    // The second of January keeps the first case after the epoch even in zones east of UTC.
    // 2038-01-19T03:14:08 is, in UTC, the first second a signed 32-bit count cannot hold. 2300
    // lies past the year 2262, where 64-bit nanoseconds since 1970 run out.
    for (const char* start : {"1970-01-02T00:00:00", "2038-01-19T03:14:08", "2069-03-05T14:00:00",
                              "2300-03-05T14:00:00", "2999-12-31T23:59:59"}) {
        SCOPED_TRACE(start);
        auto cl = ParseFlags({"--clock", start});
        ASSERT_TRUE(cl);
        const auto time = engine::ParseLocalTimestamp(cl->clock);
        ASSERT_TRUE(time);
        const std::time_t seconds = engine::ToTimeT(*time);
        std::tm local{};
        // localtime_r returns null when it cannot express the time, and the fields would then mean
        // nothing.
        ASSERT_TRUE(localtime_r(&seconds, &local));
        char written[32];
        // Written in the same form as the flag, so that the whole start time is compared at once,
        // down to the second.
        std::strftime(written, sizeof written, "%Y-%m-%dT%H:%M:%S", &local);
        EXPECT_STREQ(written, start);
    }
}

} // namespace
