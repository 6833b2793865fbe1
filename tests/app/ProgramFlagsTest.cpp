// The program's flags are its interface for tests, content checks and benchmarks, and the
// --stats line is read by people and scripts: both are pinned down here.
#include "app/CommandLine.h"
#include "app/FrameStats.h"

#include <gtest/gtest.h>

namespace {

// A test that doesn't look at the message can leave the error out; the parser then writes into a
// local text that is dropped on return.
std::optional<CommandLine> Parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string ignored;
    return ParseCommandLine(args, error ? error : &ignored);
}

TEST(ProgramFlags, EveryFlagReachesItsSetting) {
    // A press reads as frame, colon, object, component and operation with dots between them, then
    // an optional '=' and argument. "30:HUD/Jump.Button.Press" gives frame 30 and object
    // "HUD/Jump": the slash stays part of the object's path.
    auto cl = Parse({"--headless",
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
                     "--autoplay"});
    ASSERT_TRUE(cl);
    EXPECT_TRUE(cl->headless && cl->printPrefs && cl->stats && cl->autoplay);
    EXPECT_EQ(cl->scene, "GrassRoad");
    EXPECT_EQ(cl->frames, 3600);
    EXPECT_FLOAT_EQ(*cl->dt, 0.02f);
    EXPECT_EQ(cl->prefs, "p.db");
    // The count is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(cl->presses.size(), 2u);
    EXPECT_EQ(cl->presses[0].frame, 30);
    EXPECT_EQ(cl->presses[0].object, "HUD/Jump");
    EXPECT_EQ(cl->presses[0].component, "Button");
    EXPECT_EQ(cl->presses[0].operation, "Press");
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
        // Two variants are equal only when they hold the same alternative with the same value, so
        // a -3 parsed as a float or as a text would fail the comparison below.
        engine::OperationArg arg;
    };
    // The text alone decides the kind: true is a bool, -3 an int, 2.5 a float, and another word a
    // string. Without an '=' the argument is monostate, which differs from an empty string.
    const Case cases[] = {{"1:A.B.C=true", true},
                          {"1:A.B.C=-3", -3},
                          {"1:A.B.C=2.5", 2.5f},
                          {"1:A.B.C=RoadSelect", std::string("RoadSelect")},
                          {"1:A.B.C", std::monostate{}}};
    for (const auto& c : cases) {
        auto cl = Parse({"--press", c.text});
        ASSERT_TRUE(cl) << c.text;
        EXPECT_EQ(cl->presses.at(0).arg, c.arg) << c.text;
    }
}

TEST(ProgramFlags, BadFlagsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Some of these look well formed and fail on range: press frame 0, a width of 99999, a dt of
    // 0. "nan" is listed because it compares false with both limits, so a check that only asks
    // whether the value is too small or too large would let it through.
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
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error)) << c.args[0];
        // Only a part of the message has to match, so the parser may put more text around it.
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    }
}

TEST(FrameStatsLine, LeavesOutTheLoadingFrameAndReportsNearestRankPercentiles) {
    FrameStats stats;
    stats.BeginRun();
    stats.AddFrame(std::chrono::milliseconds(500), 1 / 60.0); // the scene load
    for (int us = 1; us <= 100; ++us)
        stats.AddFrame(std::chrono::microseconds(us), 1 / 60.0);
    // One slow frame past the histogram, most of it spent waiting: its own work is 3 ms.
    stats.AddFrame(std::chrono::microseconds(50000), 1 / 60.0, std::chrono::microseconds(3000));
    // This frame worked for its whole 4.5 ms, while the one before it lasted longer but worked
    // less. That pair tells the figures based on duration from those based on work.
    stats.AddFrame(std::chrono::microseconds(4500), 1 / 60.0, std::chrono::microseconds(4500));
    const std::string line = stats.Line();
    // The count and the simulated time do include the loading frame: 1 + 100 + 2 = 103 frames, and
    // 103 / 60 = 1.717 s.
    EXPECT_NE(line.find("frames=103 "), std::string::npos) << line;
    EXPECT_NE(line.find("sim_seconds=1.717 "), std::string::npos) << line;
    EXPECT_NE(line.find("p50_frame_us=52 "), std::string::npos) << line;
    // Without the loading frame 102 remain, and 0.99 x 102 = 100.98 rounds up to place 101, the
    // 4500 us frame. With it there would be 103, and place 102 would be the 50000 us frame.
    EXPECT_NE(line.find("p99_frame_us=4500 "), std::string::npos) << line;
    EXPECT_NE(line.find("max_frame_us=50000 "), std::string::npos) << line;
    EXPECT_NE(line.find("peak_rss_kb="), std::string::npos) << line;
    // The largest work time is 4500 us, since the 50000 us frame counts here with its 3000 us
    // only.
    EXPECT_NE(line.find("max_frame_cpu_us=4500 "), std::string::npos) << line;
    // Numbering starts at 1 with the loading frame, so the 100 short frames are 2 to 101 and the
    // 50 ms frame is 102. Slowest goes by duration; by work it would be 103.
    EXPECT_NE(line.find("slowest_frame=102 "), std::string::npos) << line;
    // Also by duration: the 50 ms and 4.5 ms frames count although the first worked for just 3 ms,
    // and the 500 ms load is left out.
    EXPECT_NE(line.find("frames_over_4ms=2"), std::string::npos) << line;
}

} // namespace
