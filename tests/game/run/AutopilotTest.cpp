// Our own player: it reads the course ahead from the scene's colliders, learns the runner's
// jump by watching it, and gets over gaps, steps and deadly obstacles by pressing the buttons.
#include "app/Autopilot.h"
#include "engine/core/SceneManager.h"
#include "engine/device/PrefStore.h"
#include "engine/ui/Button.h"
#include "tests/game/run/RunWorld.h"

#include <tuple>

using nlohmann::json;
using Box = Autopilot::Box;

namespace {

// A runner box 0.7 wide and 1.4 tall standing at x on a road whose top is at 0.
Box RunnerAt(float x) {
    return {x, 0, x + 0.7f, 1.4f};
}

Autopilot::Course FlatRoad(float to = 200) {
    return {{{-20, -1, to, 0}}, {}, 0};
}

TEST(AutopilotPlanTest, OpenRoadIsSafeAndItsEndIsAFall) {
    const Autopilot::Feel feel;
    EXPECT_TRUE(Autopilot::Simulate(FlatRoad(), feel, RunnerAt(0), 6.5f, 0, 0, 100).safe);
    // Road ends 5 units ahead: the runner walks off and falls.
    const auto plan = Autopilot::Simulate(FlatRoad(5), feel, RunnerAt(0), 6.5f, 0, 0, 100);
    EXPECT_FALSE(plan.safe);
    EXPECT_GT(plan.failFrame, 5 * 60 / 6.5f);
}

TEST(AutopilotPlanTest, AHazardAheadNeedsAJumpOfTheRightLengthAndTime) {
    const Autopilot::Feel feel;
    Autopilot::Course course = FlatRoad();
    course.hazards.push_back({{4, 0, 4.6f, 1}, {0, 0}});
    const auto run = Autopilot::Simulate(course, feel, RunnerAt(0), 6.5f, 0, 0, 100);
    EXPECT_FALSE(run.safe);
    EXPECT_NEAR(run.failFrame, (4 - 0.7f - 0.12f) / 6.5f * 60, 2);
    // A full jump from here clears it; a tap lands on it; so does a jump started too late.
    EXPECT_TRUE(Autopilot::Simulate(course, feel, RunnerAt(0.5f), 6.5f, 0, 32, 100).safe);
    EXPECT_FALSE(Autopilot::Simulate(course, feel, RunnerAt(0.5f), 6.5f, 0, 1, 100).safe);
    EXPECT_FALSE(Autopilot::Simulate(course, feel, RunnerAt(3), 6.5f, 0, 32, 100).safe);
}

TEST(AutopilotPlanTest, OnTheOneButtonAssistATapJumpsAsHighAsTheLongestHold) {
    Autopilot::Feel feel;
    Autopilot::Course course = FlatRoad();
    course.hazards.push_back({{4, 0, 4.6f, 1}, {0, 0}});
    EXPECT_FALSE(Autopilot::Simulate(course, feel, RunnerAt(0.5f), 6.5f, 0, 1, 100).safe);
    feel.tapHoldsToTop = true;
    EXPECT_TRUE(Autopilot::Simulate(course, feel, RunnerAt(0.5f), 6.5f, 0, 1, 100).safe);
    // The game lets go at the top, so the landing starts no second jump.
    Autopilot::Course ledge = FlatRoad(10);
    ledge.solids.push_back({10, -1, 60, 1.5f});
    EXPECT_TRUE(Autopilot::Simulate(ledge, feel, RunnerAt(7), 6.5f, 0, 1, 150).safe);
}

TEST(AutopilotPlanTest, AStepUpIsAWallUnlessJumpedOnto) {
    const Autopilot::Feel feel;
    Autopilot::Course course = FlatRoad(10);
    course.solids.push_back({10, -1, 60, 1.5f});
    EXPECT_FALSE(Autopilot::Simulate(course, feel, RunnerAt(0), 6.5f, 0, 0, 150).safe);
    EXPECT_TRUE(Autopilot::Simulate(course, feel, RunnerAt(7), 6.5f, 0, 32, 150).safe);
}

TEST(AutopilotPlanTest, MovingHazardsAreMetWhereTheyWillBe) {
    const Autopilot::Feel feel;
    Autopilot::Course course = FlatRoad();
    // Coming towards us at 3 units/s from 12 units away: met sooner than a still one.
    course.hazards.push_back({{12, 0, 12.6f, 1.4f}, {-3, 0}});
    const auto moving = Autopilot::Simulate(course, feel, RunnerAt(0), 6.5f, 0, 0, 150);
    course.hazards[0].velocity = {0, 0};
    const auto still = Autopilot::Simulate(course, feel, RunnerAt(0), 6.5f, 0, 0, 150);
    ASSERT_FALSE(moving.safe);
    ASSERT_FALSE(still.safe);
    EXPECT_LT(moving.failFrame, still.failFrame - 20);
}

class AutopilotRunTest : public runtest::RunWorldTest {
protected:
    // A course with a gap, a deadly obstacle, a step up and a step down.
    static json Course() {
        json scene = runtest::StandardRun();
        auto& objects = scene["objects"];
        objects.erase(std::remove_if(objects.begin(), objects.end(),
                                     [](const json& o) { return o["name"] == "Ground"; }),
                      objects.end());
        objects.push_back(runtest::GroundObject(-20, 40, 0, "RoadA"));
        objects.push_back(runtest::GroundObject(43.5f, 80, 0, "RoadB"));
        objects.push_back(runtest::HazardObject("Spikes", 58, {1.2f, 0.8f}));
        objects.push_back(runtest::GroundObject(80, 110, 1.4f, "Ledge"));
        objects.push_back(runtest::GroundObject(110, 400, 0, "RoadC"));
        objects.push_back(runtest::HazardObject("Saw", 140, {0.8f, 0.8f}, 0.3f));
        return scene;
    }
    // Plays frames with the autopilot pressing before each one, as the program does.
    void Play(Autopilot& pilot, int frames) {
        for (int i = 0; i < frames; ++i) {
            pilot.BeforeFrame(ActiveScene());
            Frames(1);
        }
    }
};

TEST_F(AutopilotRunTest, GetsOverGapsStepsAndObstacles) {
    Build(Course());
    Autopilot pilot;
    Play(pilot, 30 * 60);
    EXPECT_TRUE(Runner().Object().ActiveSelf());
    EXPECT_FALSE(Runner().inDieMode);
    EXPECT_GT(RunnerX(), 160);
    EXPECT_GE(pilot.JumpsStarted(), 4);
}

TEST_F(AutopilotRunTest, LearnsTheJumpByWatching) {
    Build(Course());
    Autopilot pilot;
    Play(pilot, 30 * 60);
    const auto& feel = pilot.LearnedFeel();
    // It sees the rise after each physics step: 9 set before the step, less a step of gravity.
    EXPECT_NEAR(feel.jumpSpeed, 9 - 24.525f * 0.02f, 0.01f);
    EXPECT_NEAR(feel.runSpeed, 6, 0.01f);
    // Gravity 9.81 x 2.5, plus 1.2 g falling and 1 g rising with the button up.
    EXPECT_NEAR(feel.fallAccel, -(24.5f + 11.8f), 3);
}

TEST_F(AutopilotRunTest, PressesTheHudButtonsWhenThereAreAny) {
    json scene = Course();
    auto binding = [](const char* operation) {
        return json::array(
            {{{"target", "/Runner"}, {"component", "Player"}, {"operation", operation}}});
    };
    scene["objects"].push_back({{"name", "JumpButton"},
                                {"components",
                                 {{{"type", "Button"},
                                   {"onPress", binding("JumpButtonDown")},
                                   {"onRelease", binding("JumpButtonUp")}}}}});
    Build(scene);
    auto* button = Object("JumpButton").GetComponent<engine::Button>();
    Autopilot pilot;
    int heldFrames = 0;
    for (int i = 0; i < 20 * 60; ++i) {
        pilot.BeforeFrame(ActiveScene());
        if (button->IsHeld()) ++heldFrames;
        Frames(1);
    }
    EXPECT_GT(heldFrames, 0);
    EXPECT_GT(RunnerX(), 110);
}

TEST_F(AutopilotRunTest, TheOneButtonPlayerTapsForOneFrameAndNeverTouchesTurbo) {
    engine::Prefs().SetInt("assistOneButton", 1);
    json scene = Course();
    auto binding = [](const char* operation) {
        return json::array(
            {{{"target", "/Runner"}, {"component", "Player"}, {"operation", operation}}});
    };
    for (auto [name, down, up] : {std::tuple{"JumpButton", "JumpButtonDown", "JumpButtonUp"},
                                  std::tuple{"TurboButton", "TurboButtonDown", "TurboButtonUp"}})
        scene["objects"].push_back(
            {{"name", name},
             {"components",
              {{{"type", "Button"}, {"onPress", binding(down)}, {"onRelease", binding(up)}}}}});
    Build(scene);
    auto* jump = Object("JumpButton").GetComponent<engine::Button>();
    auto* turbo = Object("TurboButton").GetComponent<engine::Button>();
    Autopilot pilot(Autopilot::Style::Taps);
    int presses = 0, heldFrames = 0, turboFrames = 0;
    bool wasHeld = false;
    for (int i = 0; i < 30 * 60; ++i) {
        pilot.BeforeFrame(ActiveScene());
        if (jump->IsHeld()) ++heldFrames;
        if (jump->IsHeld() && !wasHeld) ++presses;
        wasHeld = jump->IsHeld();
        if (turbo->IsHeld()) ++turboFrames;
        Frames(1);
    }
    EXPECT_GE(presses, 4);
    EXPECT_EQ(heldFrames, presses);
    EXPECT_EQ(turboFrames, 0);
    EXPECT_FALSE(Runner().inDieMode);
    EXPECT_GT(RunnerX(), 160);
}

TEST_F(AutopilotRunTest, LetsGoOfEverythingWhenTheRunnerIsGone) {
    Build(Course());
    Autopilot pilot;
    Play(pilot, 60);
    Runner().Die();
    Play(pilot, 3 * 60);
    EXPECT_FALSE(Runner().Object().ActiveSelf());
    Controller().ContinueToPlay();
    Play(pilot, 10 * 60);
    EXPECT_TRUE(Runner().Object().ActiveSelf());
    EXPECT_GT(RunnerX(), 60);
}

TEST_F(AutopilotRunTest, PlaysOnInEveryNewSceneWhereverItIsBuilt) {
    Autopilot pilot;
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        // As a scene load does: the old scene goes first, so the new one may well take its
        // place in memory.
        engine::SceneManager::UnloadAll();
        Build(Course());
        Play(pilot, 12 * 60);
        EXPECT_TRUE(Runner().Object().ActiveSelf());
        EXPECT_GT(RunnerX(), 60);
    }
    // Its watch object is all it adds to a scene.
    EXPECT_NE(ActiveScene().Find("AutopilotWatch"), nullptr);
}

} // namespace
