// The shipped grass road: the runner, its HUD and camera as placed from their templates, and
// the HUD's buttons driven by a finger on the screen.
#include "engine/core/SceneManager.h"
#include "engine/input/InputState.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UiImage.h"
#include "tests/game/run/RunWorld.h"
#include "tests/support/Found.h"

namespace {

class ShippedRunSceneTest : public runtest::RunWorldTest {
protected:
    void SetUp() override {
        RunWorldTest::SetUp();
        engine::SceneManager::LoadScene("GrassRoad");
        Frames(30);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "GrassRoad")
            << engine::SceneManager::LastError();
    }
    engine::Vec2 Velocity() {
        return testing_support::Found(Runner().GetComponent<engine::Rigidbody2D>(), "Rigidbody2D")
            .Velocity();
    }

    // Centres of the buttons on a 1920 x 1080 screen (200 px buttons, 40 / 14 px from the
    // bottom corners, below the road).
    static constexpr engine::Vec2 kJumpButton{1920 - 40 - 100, 1080 - 14 - 100};
    static constexpr engine::Vec2 kTurboButton{40 + 100, 1080 - 14 - 100};
};

TEST_F(ShippedRunSceneTest, TheRunStartsOnTheRoadWithItsHudFilledIn) {
    EXPECT_TRUE(Runner().OnGround());
    EXPECT_FLOAT_EQ(Velocity().x, 6.5f);
    EXPECT_EQ(LabelText("HUD/Best"), std::to_string(Controller().GetGrassRoadBest()) + "M");
    EXPECT_EQ(LabelText("HUD/Hearts"), "3");
    EXPECT_FLOAT_EQ(
        testing_support::Found(Object("HUD/TurboGauge/TurboFill").GetComponent<engine::UiImage>(),
                               "UiImage")
            .Fill(),
        0.9f);
    // The camera keeps its lead on the runner as drawn.
    EXPECT_FLOAT_EQ(CameraRig().GetTransform().Position().x,
                    Runner().GetTransform().DrawnPosition().x + 5);
}

// A rising jump after a physics step: the jump speed of 9, less a step of the body's gravity.
constexpr float kRising = 9 - 9.81f * 2.5f * 0.02f;

TEST_F(ShippedRunSceneTest, HoldingTheJumpButtonJumpsAndLettingGoFalls) {
    engine_->Input().PointerDown(1, kJumpButton);
    Frames(2);
    EXPECT_NEAR(Velocity().y, kRising, 1e-3f);
    engine_->Input().PointerUp(1, kJumpButton);
    Frames(1);
    EXPECT_LT(Velocity().y, kRising);
    Frames(90);
    EXPECT_TRUE(Runner().OnGround());
}

TEST_F(ShippedRunSceneTest, TurboWithOneThumbAndJumpWithTheOther) {
    engine_->Input().PointerDown(1, kTurboButton);
    Frames(2);
    EXPECT_FLOAT_EQ(Velocity().x, 9.5f);
    engine_->Input().PointerDown(2, kJumpButton);
    Frames(2);
    EXPECT_NEAR(Velocity().y, kRising, 1e-3f);
    EXPECT_FLOAT_EQ(Velocity().x, 9.5f);
    engine_->Input().PointerUp(2, kJumpButton);
    engine_->Input().PointerUp(1, kTurboButton);
    Frames(2);
    EXPECT_FLOAT_EQ(Velocity().x, 6.5f);
    EXPECT_LT(Runner().Turbo(), 1);
}

} // namespace
