// The speed lines behind the runner show exactly while turbo speed carries it.
#include "engine/core/SceneObject.h"
#include "game/core/AssistSettings.h"
#include "tests/game/run/RunWorld.h"

using nlohmann::json;

namespace {

class TurboTrailTest : public runtest::RunWorldTest {
protected:
    void SetUp() override {
        RunWorldTest::SetUp();
        json scene = runtest::StandardRun();
        for (auto& object : scene["objects"])
            if (object["name"] == "Runner") {
                // The trail path and the child's name must agree, and both go in before Build,
                // which makes the scene from this data.
                object["components"].push_back({{"type", "TurboTrail"}, {"trail", "Runner/Lines"}});
                object["children"].push_back({{"name", "Lines"}});
            }
        Build(scene);
        Frames(1);
    }
    bool Streaming() { return Object("Runner/Lines").ActiveSelf(); }
};

TEST_F(TurboTrailTest, TheLinesShowWhileTurboSpeedAppliesAndNotOtherwise) {
    Frames(10);
    EXPECT_FALSE(Streaming());
    Runner().TurboButtonDown();
    Frames(2);
    EXPECT_TRUE(Streaming());
    Runner().TurboButtonUp();
    Frames(1);
    EXPECT_FALSE(Streaming());

    // Held with an empty gauge: no turbo speed, no lines.
    Runner().TurboButtonDown();
    // 630 frames, a little more than the ten seconds a full gauge lasts.
    Seconds(10.5f);
    ASSERT_EQ(Runner().Turbo(), 0);
    EXPECT_FALSE(Streaming());
}

TEST_F(TurboTrailTest, ADeathOrAStopEndsTheLines) {
    Runner().TurboButtonDown();
    Frames(2);
    ASSERT_TRUE(Streaming());
    // The button stays held from here to the end, so the lines coming back after
    // setPlayerStop(false) need no new press, and their end after Die is not a release.
    Runner().FinishStop();
    Frames(1);
    EXPECT_FALSE(Streaming());
    Runner().setPlayerStop(false);
    Frames(1);
    EXPECT_TRUE(Streaming());
    Runner().Die();
    Frames(1);
    EXPECT_FALSE(Streaming());
}

TEST_F(TurboTrailTest, WithReducedMotionNoLinesShowAndTheyComeBackWhenItIsTurnedOff) {
    game::AssistSettings calm;
    calm.reducedMotion = true;
    calm.Save();
    Runner().TurboButtonDown();
    Frames(2);
    EXPECT_FALSE(Streaming()) << "turbo on, lines off";
    // Turbo is already on when this choice is saved, so one frame is enough for the lines to
    // appear without pressing again.
    calm.reducedMotion = false;
    calm.Save();
    Frames(1);
    EXPECT_TRUE(Streaming()) << "the choice applies at once";
}

} // namespace
