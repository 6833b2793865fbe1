// A hit reads as a hit: the dying picture for the whole death, a flash and a shake that die
// away, and a camera that holds the road still while the runner is thrown back along it (backing up
// only to keep the runner in the picture).
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "game/run/RunnerHitReaction.h"
#include "tests/game/run/RunWorld.h"
#include "tests/support/Found.h"

#include <cmath>

using nlohmann::json;

namespace {

class HitReactionTest : public runtest::RunWorldTest {
protected:
    void SetUp() override {
        RunWorldTest::SetUp();
        json scene = runtest::StandardRun();
        for (auto& object : scene["objects"]) {
            if (object["name"] == "Runner") {
                object["components"].push_back(
                    {{"type", "SpriteRenderer"}, {"sprite", "sprites/runner/run1.svg"}});
                object["components"].push_back(
                    {{"type", "Animator"}, {"controller", "animations/runner.json"}});
                object["components"].push_back(
                    {{"type", "RunnerHitReaction"}, {"flash", "/HUD/Flash"}});
            }
            // The flash starts inactive and fully transparent, so a visible flash in a test can
            // only have come from the hit.
            if (object["name"] == "HUD")
                object["children"].push_back(
                    {{"name", "Flash"},
                     {"active", false},
                     {"components", {{{"type", "UiImage"}, {"color", {1, 1, 1, 0}}}}}});
        }
        scene["objects"].push_back(runtest::HazardObject("Spike", 20, {0.5f, 2}));
        Build(scene);
        Frames(1);
    }

    game::RunnerHitReaction& Reaction() {
        return testing_support::Found(Runner().GetComponent<game::RunnerHitReaction>(),
                                      "game::RunnerHitReaction");
    }
    engine::Animator& Looks() {
        return testing_support::Found(Runner().GetComponent<engine::Animator>(),
                                      "engine::Animator");
    }
    engine::SceneObject& Flash() { return Object("HUD/Flash"); }
    float FlashAlpha() {
        return testing_support::Found(Flash().GetComponent<engine::UiImage>(), "UiImage").color.a;
    }
    engine::Vec2 Shake() { return engine::Camera::MainOf(ActiveScene())->shake; }
    float CameraX() { return CameraRig().GetTransform().Position().x; }
    void RunUntilHit() {
        for (int i = 0; i < 600 && !Runner().inDieMode; ++i)
            Frames(1);
        ASSERT_TRUE(Runner().inDieMode);
    }
};

TEST_F(HitReactionTest, TheDyingPictureShowsForTheWholeDeathWhateverWayUpTheBodyIs) {
    // Half a second of plain running first shows the animator in "run", so "dying" later is a real
    // change of state.
    Frames(30);
    EXPECT_EQ(Looks().CurrentState(), "run");
    RunUntilHit();
    int dyingFrames = 0;
    while (Runner().inDieMode) {
        Frames(1);
        // The frame that ends the death may already show another picture, so it is neither checked
        // nor counted.
        if (!Runner().inDieMode) break;
        ++dyingFrames;
        ASSERT_EQ(Looks().CurrentState(), "dying")
            << "frame " << dyingFrames << ", body turned " << Runner().GetTransform().Rotation();
    }
    // 120 frames at 60 a second is a death of 2 seconds, give or take two frames.
    EXPECT_NEAR(dyingFrames, 120, 2);
}

TEST_F(HitReactionTest, TheFlashAndTheShakeComeWithTheHitAndDieAway) {
    RunUntilHit();
    Frames(1);
    EXPECT_TRUE(Flash().ActiveSelf());
    EXPECT_GT(FlashAlpha(), 0.5f);
    // The shake's length is measured, as its direction may have either sign on both axes.
    EXPECT_GT(std::hypot(Shake().x, Shake().y), 0.02f);
    const float early = FlashAlpha();
    Frames(6);
    EXPECT_LT(FlashAlpha(), early);

    // Gone well before the runner leaves the road; nothing left over for the next run.
    Seconds(0.5f);
    // By now 1 + 6 + 30 = 37 frames of the roughly 120 have passed, so the effects ended by
    // themselves and not because the death did.
    ASSERT_TRUE(Runner().inDieMode);
    EXPECT_FALSE(Flash().ActiveSelf());
    // Compared with exactly zero: a small remainder would leave the camera off its place.
    EXPECT_EQ(Shake().x, 0);
    EXPECT_EQ(Shake().y, 0);
}

TEST_F(HitReactionTest, APauseInTheMiddleOfTheHitHoldsItsFlash) {
    RunUntilHit();
    Frames(3);
    Controller().PauseGame();
    const float held = FlashAlpha();
    // Two seconds is far longer than the flash lasts unpaused, so a flash that ignored the pause
    // would be gone by the checks below.
    Seconds(2);
    EXPECT_TRUE(Flash().ActiveSelf());
    EXPECT_EQ(FlashAlpha(), held);
    Controller().ResumeGame();
    Seconds(0.5f);
    EXPECT_FALSE(Flash().ActiveSelf());
}

TEST_F(HitReactionTest, TheCameraBacksUpOnlyToKeepTheThrownBackRunnerInView) {
    RunUntilHit();
    float lastX = CameraX();
    const float runnerAtHit = RunnerX();
    float leastRunnerX = runnerAtHit;
    const float halfView =
        testing_support::Found(CameraRig().GetComponent<engine::Camera>(), "Camera")
            .ViewWidth(engine::Canvas::ScreenSize()) /
        2;
    while (Runner().inDieMode) {
        Frames(1);
        // Still, or just far enough back to keep the runner off the left edge.
        const float keepsInView =
            Runner().GetTransform().DrawnPosition().x + halfView - CameraRig().dyingRunnerMargin;
        EXPECT_GE(CameraX(), std::min(lastX, keepsInView) - 1e-4f);
        lastX = CameraX();
        leastRunnerX = std::min(leastRunnerX, RunnerX());
    }
    // The runner was thrown back along a road that stayed still.
    EXPECT_LT(leastRunnerX, runnerAtHit - 0.5f);

    // After a continue the camera follows the runner again from its save point.
    Controller().ContinueToPlay();
    Frames(2);
    EXPECT_NEAR(CameraX(), RunnerX() + CameraRig().cameraOffset, 0.2f);
    EXPECT_NE(Looks().CurrentState(), "dying");
    EXPECT_LT(Reaction().HitAge(), 0);
}

} // namespace
