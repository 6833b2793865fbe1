// The autopilot's account of a run: hazards got past, coins taken of those met, and the
// tightest jump timing. A short course with what each count must see once.
#include "app/Autopilot.h"
#include "tests/game/run/RunWorld.h"

#include <algorithm>

using nlohmann::json;

namespace {

class AutopilotTallyTest : public runtest::RunWorldTest {
protected:
    // A coin the runner takes when it runs or jumps through (x, y).
    static json Coin(float x, float y) {
        return {{"template", "templates/world/parts/coin.json"}, {"position", {x, y, 0}}};
    }
};

TEST_F(AutopilotTallyTest, CountsWhatTheRunMetOnce) {
    json scene = runtest::StandardRun();
    scene["objects"].push_back(runtest::HazardObject("Low", 14, {0.6f, 0.5f}));
    scene["objects"].push_back(runtest::HazardObject("Lower", 30, {1.2f, 0.4f}));
    for (float x : {6.0f, 7.0f, 8.0f})
        scene["objects"].push_back(Coin(x, 0.7f)); // in the runner's way
    scene["objects"].push_back(Coin(20, 7));       // far over its head
    Build(scene);
    Autopilot pilot;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        pilot.BeforeFrame(ActiveScene());
        Frames(1);
        ASSERT_FALSE(Runner().inDieMode) << "at frame " << frame;
    }
    const AutopilotTally& tally = pilot.Tally();
    EXPECT_EQ(tally.HazardsPassed(), 2);
    EXPECT_EQ(tally.CoinsTaken(), 3);
    EXPECT_EQ(tally.CoinsMet(), 4);
    EXPECT_GE(pilot.JumpsStarted(), 2);
    // A single low hazard on flat ground leaves a wide window; never a single frame.
    EXPECT_GE(tally.TightestWindow(), 6);
    EXPECT_EQ(tally.Summary(pilot.JumpsStarted()),
              "autopilot: summary: hazards passed 2, jumps made " +
                  std::to_string(pilot.JumpsStarted()) + ", coins taken 3 of 4, tightest window " +
                  std::to_string(tally.TightestWindow()) + " frames");
}

TEST_F(AutopilotTallyTest, ARunWithNothingToJumpHasNoWindow) {
    Build(runtest::StandardRun());
    Autopilot pilot;
    for (int frame = 0; frame < 120; ++frame) {
        pilot.BeforeFrame(ActiveScene());
        Frames(1);
    }
    EXPECT_EQ(pilot.Tally().HazardsPassed(), 0);
    EXPECT_EQ(pilot.Tally().TightestWindow(), 0);
    EXPECT_EQ(pilot.JumpsStarted(), 0);
}

// Two rows of icicles seven metres apart after a pit, as the autopilot reads them on the iced
// road, with the feel it learns there: from where the first jump can start on to the last
// moment it still clears, every start sees the same window, the trouble's own, even where only
// a lone start at its edge clears with the holds the planner tries.
TEST(AutopilotJumpWindowTest, IsTheTroublesWhereverTheRunnerStandsInIt) {
    Autopilot::Course course;
    course.solids = {{2, -2, 22, 0}, {22, -2, 42, 0}};
    for (float x : {20.0f, 27.0f})
        course.hazards.push_back({{x - 0.85f, 0.02f, x + 0.85f, 0.42f}, {0, 0}});
    Autopilot::Feel feel;
    feel.jumpSpeed = 8.5095f;
    feel.jumpFrames = 16;
    feel.riseAccel = -24.525f;
    feel.lowAccel = -32.8645f;
    feel.fallAccel = -36.297f;
    const float speed = 6.5f;
    std::vector<int> windows;
    float firstStart = -1;
    for (int frame = -30; frame < 40; frame += 2) {
        const float x = 14.927f + speed * static_cast<float>(frame) / 60.0f;
        const Autopilot::Box runner{x, 0.005f, x + 0.6f, 1.305f};
        const Autopilot::Plan run = Autopilot::Simulate(course, feel, runner, speed, 0, 0, 100);
        ASSERT_FALSE(run.safe);
        const int reach = run.failFrame + 10;
        bool jumpable = false;
        for (int hold : {1, 4, 7, 10, 14, 18, 24, 32})
            jumpable = jumpable ||
                       Autopilot::Simulate(course, feel, runner, speed, 0, hold, 100, reach).safe;
        if (!jumpable) continue;
        if (firstStart < 0) firstStart = x;
        windows.push_back(Autopilot::JumpWindow(course, feel, runner, speed, reach));
    }
    ASSERT_GE(windows.size(), 8u);
    EXPECT_GE(windows.front(), 15) << "from the first start at x = " << firstStart;
    for (std::size_t i = 0; i < windows.size(); ++i)
        EXPECT_EQ(windows[i], windows.front()) << "start " << i << " of the window";
}

// The window's search skips the starts and holds it can rule out; it must find what asking
// every start with every hold finds, on a course of fixed rows and on one that swings.
int ScannedWindow(const Autopilot::Course& course, const Autopilot::Feel& feel,
                  const Autopilot::Box& runner, float speed, int reach) {
    constexpr float kTick = 1.0f / 60.0f;
    Autopilot::Course earlier;
    Autopilot::Box start;
    int back = 0;
    for (int tryBack : {40, 30, 20, 12, 6, 3, 0}) {
        earlier = course;
        earlier.age -= static_cast<float>(tryBack) * kTick;
        const float shift = speed * kTick * static_cast<float>(tryBack);
        start = {runner.minX - shift, runner.minY, runner.maxX - shift, runner.maxY};
        if (tryBack == 0 || Autopilot::Simulate(earlier, feel, start, speed, 0, 0, tryBack).safe) {
            back = tryBack;
            break;
        }
    }
    int run = 0, longest = 0;
    for (int delay = 0; delay <= back + 40; ++delay) {
        bool clears = false;
        for (int hold = 1; hold <= 40 && !clears; ++hold)
            clears =
                Autopilot::Simulate(earlier, feel, start, speed, delay, hold, 0, reach + back).safe;
        run = clears ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST(AutopilotJumpWindowTest, IsWhatAskingEveryStartWithEveryHoldFinds) {
    Autopilot::Course course;
    course.solids = {{2, -2, 22, 0}, {22, -2, 42, 0}};
    course.hazards.push_back({{19.15f, 0.02f, 20.85f, 0.42f}, {0, 0}});
    Autopilot::Hazard saw{{26.5f, 0.6f, 27.5f, 1.6f}, {0, 1.5f}};
    saw.lo[1] = 0.6f;
    saw.hi[1] = 2.4f;
    Autopilot::Course swinging = course;
    swinging.hazards.push_back(saw);
    const Autopilot::Feel feel;
    const float speed = 6.5f;
    for (const Autopilot::Course* c : {&course, &swinging})
        for (float x : {12.0f, 15.0f}) {
            const Autopilot::Box runner{x, 0.005f, x + 0.6f, 1.305f};
            const Autopilot::Plan run = Autopilot::Simulate(*c, feel, runner, speed, 0, 0, 100);
            ASSERT_FALSE(run.safe);
            const int reach = run.failFrame + 10;
            const int window = Autopilot::JumpWindow(*c, feel, runner, speed, reach);
            EXPECT_EQ(window, ScannedWindow(*c, feel, runner, speed, reach))
                << (c == &course ? "fixed" : "swinging") << " course from x = " << x;
            EXPECT_GT(window, 0);
        }
}

} // namespace
