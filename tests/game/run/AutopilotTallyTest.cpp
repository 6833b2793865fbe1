// The autopilot's account of a run: hazards got past, coins taken of those met, and the
// tightest jump timing. A short course with what each count must see once.
#include "app/Autopilot.h"
#include "tests/game/run/RunWorld.h"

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

} // namespace
