// The turbo gauge: drains while turbo is held, refills with distance while it is not, never
// above full, and shown as a fill between 0.1 and 0.9.
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UiImage.h"
#include "game/run/Player.h"
#include "tests/game/run/RunWorld.h"
#include "tests/support/Found.h"

using namespace game;

namespace {

class TurboGaugeTest : public runtest::RunWorldTest {
protected:
    void SetUp() override {
        RunWorldTest::SetUp();
        Build(runtest::StandardRun());
        Frames(10);
    }
    float SpeedX() {
        return testing_support::Found(Runner().GetComponent<engine::Rigidbody2D>(), "Rigidbody2D")
            .Velocity()
            .x;
    }
    float Fill() {
        return testing_support::Found(Object("HUD/TurboFill").GetComponent<engine::UiImage>(),
                                      "UiImage")
            .Fill();
    }
    // Holds turbo until the gauge is empty (a full gauge lasts ten seconds).
    void EmptyTheGauge() {
        Runner().TurboButtonDown();
        Frames(10 * 60 + 5);
        ASSERT_EQ(Runner().Turbo(), 0);
        Runner().TurboButtonUp();
    }
};

TEST_F(TurboGaugeTest, AFullGaugeShowsNinetyPercentAndNeverGrowsPastFull) {
    EXPECT_EQ(Runner().Turbo(), 1);
    EXPECT_FLOAT_EQ(Fill(), 0.9f);
    Seconds(12); // about 70 units, fourteen gains that have nowhere to go
    EXPECT_GT(RunnerX(), 60);
    EXPECT_EQ(Runner().Turbo(), 1);
    EXPECT_FLOAT_EQ(Fill(), 0.9f);
}

TEST_F(TurboGaugeTest, TurboRunsFasterAndDrainsOverTenSeconds) {
    Runner().TurboButtonDown();
    Frames(1);
    EXPECT_FLOAT_EQ(SpeedX(), 9);
    Seconds(5);
    EXPECT_NEAR(Runner().Turbo(), 0.5f, 0.02f);
    EXPECT_NEAR(Fill(), 0.5f, 0.02f);
    Seconds(5.2f);
    EXPECT_EQ(Runner().Turbo(), 0);
    EXPECT_FLOAT_EQ(Fill(), 0.1f);
    EXPECT_FLOAT_EQ(SpeedX(), 6); // an empty gauge: the button does nothing for speed
}

TEST_F(TurboGaugeTest, NoGainWhileTheButtonIsHeldEvenWhenEmpty) {
    EmptyTheGauge();
    Runner().TurboButtonDown();
    const float x = RunnerX();
    Seconds(6);
    EXPECT_GT(RunnerX() - x, 30);
    EXPECT_EQ(Runner().Turbo(), 0);
    EXPECT_FLOAT_EQ(Fill(), 0.1f);
}

TEST_F(TurboGaugeTest, AGaugeOfFivePercentLastsHalfASecond) {
    EmptyTheGauge();
    // Released: the leg measured since the start of the run goes on, so the first gain
    // comes at once, the next one five units later.
    for (int frame = 0; frame < 120 && Runner().Turbo() == 0; ++frame)
        Frames(1);
    ASSERT_FLOAT_EQ(Runner().Turbo(), 0.05f);
    EXPECT_FLOAT_EQ(Fill(), 0.05f * 0.8f + 0.1f);

    Runner().TurboButtonDown();
    int turboFrames = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        if (SpeedX() == 9) ++turboFrames;
    }
    EXPECT_NEAR(turboFrames, 30, 1);
    EXPECT_FLOAT_EQ(SpeedX(), 6);
    EXPECT_FLOAT_EQ(Fill(), 0.1f);
}

TEST_F(TurboGaugeTest, GainsComeEveryFiveUnitsOfRunning) {
    EmptyTheGauge();
    for (int frame = 0; frame < 120 && Runner().Turbo() == 0; ++frame)
        Frames(1);
    const float x = RunnerX();
    for (int frame = 0; frame < 600 && Runner().Turbo() < 0.175f; ++frame)
        Frames(1);
    EXPECT_NEAR(Runner().Turbo(), 0.2f, 1e-5f);
    // Three more gains after the first: three legs of five units, each begun the frame
    // after the last gain.
    EXPECT_NEAR(RunnerX() - x, 15, 0.7f);
}

TEST_F(TurboGaugeTest, APauseHoldsTheGauge) {
    Runner().TurboButtonDown();
    Seconds(1);
    const float level = Runner().Turbo();
    Controller().PauseGame();
    Seconds(3);
    EXPECT_EQ(Runner().Turbo(), level);
    Controller().ResumeGame();
    Frames(1);
    EXPECT_LT(Runner().Turbo(), level);
}

} // namespace
