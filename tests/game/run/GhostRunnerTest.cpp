// The ghost of the best run in a headless run: every run is recorded, a run that ends (its
// scene left, the game-over screen) is kept when it is the best, and the next run of the
// scene shows it where its runner was at the same step, hidden while that runner was dead.
// The ghost touches nothing: a run with it takes the same path as without it.
#include "game/run/GhostRunner.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/run/GhostKeys.h"
#include "game/run/GhostStore.h"
#include "game/run/RunRecorder.h"
#include "tests/game/run/RunWorld.h"
#include "tests/support/Found.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using json = nlohmann::json;

json GhostObject() {
    return {{"name", "Ghost"},
            {"components",
             {{{"type", "SpriteRenderer"}, {"visible", false}},
              {{"type", "Animator"}, {"controller", "animations/runner.json"}},
              {{"type", "GhostRunner"}}}}};
}

struct Where {
    long steps;
    engine::Vec2 at;
};

class GhostRunnerTest : public runtest::RunWorldTest {
protected:
    void SetUp() override {
        RunWorldTest::SetUp();
        game::InstallRunRecorder();
    }
    // A fresh game: nothing recorded, nothing stored.
    void Restart() {
        TearDown();
        SetUp();
    }
    void BuildRun(std::initializer_list<json> extras = {}) {
        json scene = runtest::StandardRun();
        scene["objects"].push_back(GhostObject());
        for (const auto& extra : extras)
            scene["objects"].push_back(extra);
        Build(scene);
    }
    game::GhostRunner& Ghost() {
        return testing_support::Found(ActiveScene().FindComponent<game::GhostRunner>(true),
                                      "GhostRunner");
    }
    long Steps() { return ActiveScene().Physics().StepCount(); }
    // Frames of play: a jump held from frame 30 to 45 and from 120 to 128; turbo from frame 60
    // when asked. Where the runner was after each frame.
    std::vector<Where> Play(int frames, bool turbo) {
        std::vector<Where> path;
        for (int f = 0; f < frames; ++f) {
            if (f == 30 || f == 120) Runner().JumpButtonDown();
            if (f == 45 || f == 128) Runner().JumpButtonUp();
            if (turbo && f == 60) Runner().TurboButtonDown();
            Frames(1);
            path.push_back({Steps(), {RunnerX(), RunnerY()}});
        }
        return path;
    }
};

TEST_F(GhostRunnerTest, TheNextRunShowsTheBestRunWhereItsRunnerWasAtTheSameStep) {
    BuildRun();
    const std::vector<Where> best = Play(300, true);
    EXPECT_FALSE(Ghost().Shown()) << "nothing was stored before the first run";

    BuildRun(); // the run is over when its scene is left
    Frames(2);  // the ghost is looked up once the new run has taken a step
    const game::GhostRun* ghost = Ghost().Shown();
    ASSERT_TRUE(ghost);
    // Its poses are where the first run's runner was, to the centimetre they are kept in.
    std::size_t compared = 0;
    for (const Where& w : best) {
        if (w.steps % game::kGhostPoseSteps != 0) continue;
        const std::size_t i = static_cast<std::size_t>(w.steps / game::kGhostPoseSteps);
        ASSERT_LT(i, ghost->poses.size());
        EXPECT_NEAR(ghost->poses[i].xCm / 100.0f, w.at.x, 0.0051f) << "step " << w.steps;
        EXPECT_NEAR(ghost->poses[i].yCm / 100.0f, w.at.y, 0.0051f) << "step " << w.steps;
        ++compared;
    }
    EXPECT_GT(compared, 100u);

    // This run takes no turbo: the ghost draws ahead, always at the best run's place for the
    // point between steps the runner is drawn at.
    for (int f = 0; f < 280; ++f) {
        Frames(1);
        const auto expected = game::GhostPositionAt(*ghost, static_cast<double>(Steps() - 1) +
                                                                engine::Time::Interpolation());
        ASSERT_TRUE(expected);
        ASSERT_TRUE(Ghost().Drawn());
        const engine::Vec3 drawn = Ghost().GetTransform().Position();
        EXPECT_FLOAT_EQ(drawn.x, expected->x);
        EXPECT_FLOAT_EQ(drawn.y, expected->y);
    }
    EXPECT_GT(Ghost().GetTransform().Position().x, RunnerX() + 2);

    // The switch in the settings hides it at once.
    game::SetGhostHidden(true);
    Frames(1);
    EXPECT_FALSE(Ghost().Drawn());
}

TEST_F(GhostRunnerTest, ARunWithTheGhostTakesTheSamePathAsWithout) {
    BuildRun();
    Play(300, true);
    BuildRun();
    Play(300, false);
    EXPECT_TRUE(Ghost().Drawn());
    const game::RunRecording withGhost = game::CurrentRun().recording;

    Restart();
    BuildRun();
    Play(300, false);
    EXPECT_FALSE(Ghost().Shown());
    const game::RunRecording withoutGhost = game::CurrentRun().recording;
    EXPECT_EQ(withGhost.steps, withoutGhost.steps);
    EXPECT_EQ(withGhost.checkpoints, withoutGhost.checkpoints);
    EXPECT_EQ(withGhost.stateHash, withoutGhost.stateHash);
}

TEST_F(GhostRunnerTest, ADeathKeepsTheRunOnTheGameOverScreenAndItsGhostHidesWhileDead) {
    BuildRun({runtest::HazardObject("Spike", 20, {0.5f, 2})});
    Seconds(8); // into the spike, two seconds of dying, the game-over screen
    ASSERT_TRUE(Object("GameOver/Menu").ActiveSelf());
    const auto stored = game::StoredBestRun("TestRun");
    ASSERT_TRUE(stored) << "kept while the game-over screen shows, before the scene is left";
    EXPECT_NEAR(stored->outcome.farthestCm, 2000, 100);
    EXPECT_FALSE(stored->outcome.finished);
    ASSERT_FALSE(stored->poses.empty());
    EXPECT_TRUE(stored->poses.front().shown);
    EXPECT_FALSE(stored->poses.back().shown);

    // A shorter run does not replace it.
    BuildRun({runtest::HazardObject("Spike", 10, {0.5f, 2})});
    Seconds(8);
    EXPECT_EQ(game::StoredBestRun("TestRun")->outcome, stored->outcome);
    EXPECT_FALSE(Ghost().Drawn()) << "the best run's runner is dead by now";
}

TEST_F(GhostRunnerTest, APracticeRunIsNeverKeptAsTheBest) {
    engine_->Prefs().SetInt("practiceOn", 1);
    engine_->Prefs().SetInt("RoadType", 1);
    BuildRun({runtest::HazardObject("Spike", 20, {0.5f, 2})});
    Seconds(8);
    game::EndRecordedRun();
    EXPECT_FALSE(game::StoredBestRun("TestRun"));

    // The same run for real is.
    engine_->Prefs().SetInt("practiceOn", 0);
    BuildRun({runtest::HazardObject("Spike", 20, {0.5f, 2})});
    Seconds(8);
    game::EndRecordedRun();
    EXPECT_TRUE(game::StoredBestRun("TestRun"));
}

} // namespace
