// The held jump: higher the longer it is held, never started in the air, and shaped by the
// fall and low-jump gravity.
#include "engine/physics/Rigidbody2D.h"
#include "game/run/Player.h"
#include "tests/game/run/RunWorld.h"
#include "tests/support/Found.h"

#include <algorithm>
#include <cmath>

using namespace game;

namespace {

class RunnerJumpTest : public runtest::RunWorldTest {
protected:
    void SetUp() override {
        RunWorldTest::SetUp();
        Build(runtest::StandardRun());
        Frames(30); // settle on the road
        ASSERT_TRUE(Runner().OnGround());
        groundY_ = RunnerY();
    }
    // Holds the button for `holdFrames` frames, then lets go; returns the highest point
    // reached above the road until the runner is back on it.
    float JumpHeight(int holdFrames) {
        Runner().JumpButtonDown();
        float top = RunnerY();
        for (int frame = 0; frame < 240; ++frame) {
            if (frame == holdFrames) Runner().JumpButtonUp();
            Frames(1);
            top = std::max(top, RunnerY());
            if (frame > holdFrames + 5 && Runner().OnGround()) break;
        }
        Runner().JumpButtonUp();
        return top - groundY_;
    }
    float VelocityY() {
        return testing_support::Found(Runner().GetComponent<engine::Rigidbody2D>(), "Rigidbody2D")
            .Velocity()
            .y;
    }
    // What a rising jump shows after each physics step: the jump speed set before the step,
    // less one step (0.02 s) of the body's gravity (9.81 x 2.5).
    static constexpr float kRising = 9 - 9.81f * 2.5f * 0.02f;

    float groundY_ = 0;
};

TEST_F(RunnerJumpTest, AHeldJumpRisesHigherThanATap) {
    const float tap = JumpHeight(1);
    Frames(20);
    const float half = JumpHeight(8);
    Frames(20);
    const float held = JumpHeight(45); // past the top of the jump, before landing
    EXPECT_GT(tap, 0.5f);
    EXPECT_GT(half, tap + 0.4f);
    EXPECT_GT(held, half + 0.4f);
    // 13 physics steps of 0.02 s rising at 8.5 units/s (the jump time of 0.25 s, counted from
    // the press), then the rise of 8.5 units/s under 2.5 g: about 3.6 units, at any frame rate.
    EXPECT_NEAR(held, 3.6f, 0.1f);
}

TEST_F(RunnerJumpTest, WhileHeldTheRunnerRisesAtTheJumpSpeed) {
    Runner().JumpButtonDown();
    Frames(2); // a physics step has run
    EXPECT_NEAR(VelocityY(), kRising, 1e-3f);
    Frames(5);
    EXPECT_NEAR(VelocityY(), kRising, 1e-3f);
    Frames(45); // past the jump time of 0.25 s: normal gravity, then the fall
    EXPECT_LT(VelocityY(), 0);
    EXPECT_FALSE(Runner().OnGround());
}

TEST_F(RunnerJumpTest, APressInTheAirStartsNoJumpUntilLanding) {
    Runner().JumpButtonDown();
    Frames(3);
    Runner().JumpButtonUp();
    Frames(12); // still rising on low-jump gravity, or already falling
    ASSERT_FALSE(Runner().OnGround());
    Runner().JumpButtonDown(); // pressed in the air and kept held
    float previous = VelocityY();
    int landedAt = -1;
    for (int frame = 0; frame < 120 && landedAt < 0; ++frame) {
        Frames(1);
        if (std::fabs(VelocityY() - kRising) < 1e-3f) {
            landedAt = frame;
        } else if (!Runner().OnGround()) { // the step that lands stops the fall first
            EXPECT_LE(VelocityY(), previous + 0.01f) << "boosted in the air at frame " << frame;
        }
        previous = VelocityY();
    }
    // Holding through the landing starts the next jump on the first frame on the ground.
    EXPECT_GT(landedAt, 0);
    EXPECT_LT(RunnerY() - groundY_, 0.3f);
}

TEST_F(RunnerJumpTest, APressAndReleaseBetweenTwoFramesIsNeverSeen) {
    Runner().JumpButtonDown();
    Runner().JumpButtonUp();
    Frames(10);
    EXPECT_TRUE(Runner().OnGround());
    EXPECT_NEAR(RunnerY(), groundY_, 0.02f);
}

TEST_F(RunnerJumpTest, FallingIsHeavierThanRisingAndLettingGoCutsTheRise) {
    // Gravity 9.81 x 2.5; fall multiplier 2.2 adds 1.2 g, low-jump multiplier 2 adds 1 g.
    const float g = 9.81f * 2.5f;
    Runner().JumpButtonDown();
    Frames(45);
    ASSERT_LT(VelocityY(), -1);
    const float v0 = VelocityY();
    Frames(6);
    const float fallAccel = (VelocityY() - v0) / (6.0f / 60.0f);
    EXPECT_NEAR(fallAccel, -(g + 9.81f * 1.2f), 2.0f);
    Runner().JumpButtonUp();
    Frames(60);

    Runner().JumpButtonDown();
    Frames(4);
    Runner().JumpButtonUp();
    Frames(1);
    const float r0 = VelocityY();
    ASSERT_GT(r0, 0);
    Frames(6);
    const float riseAccel = (VelocityY() - r0) / (6.0f / 60.0f);
    EXPECT_NEAR(riseAccel, -(g + 9.81f), 2.0f);
}

TEST_F(RunnerJumpTest, APausedJumpKeepsItsRisingTime) {
    Runner().JumpButtonDown();
    Frames(3);
    const float y = RunnerY();
    Controller().PauseGame();
    Frames(120);
    EXPECT_FLOAT_EQ(RunnerY(), y);
    Controller().ResumeGame();
    Frames(8); // 3 + 8 frames: still inside the 0.25 s jump time
    EXPECT_NEAR(VelocityY(), kRising, 1e-3f);
}

} // namespace
