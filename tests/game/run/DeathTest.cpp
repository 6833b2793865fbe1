// Death, the game-over hand-off, respawn at the last save point and the fall reset.
#include "engine/audio/SoundSource.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/run/CameraBehaviour.h"
#include "game/run/Player.h"
#include "game/run/SavePointBehaviour.h"
#include "game/ui/BackgroundMusicController.h"
#include "tests/game/run/RunWorld.h"
#include "tests/support/Found.h"

using namespace game;
using nlohmann::json;

namespace deathtest {

// The runner's death sound, counting how often it is started.
class CountingSound : public engine::SoundSource {
public:
    // The count goes up before the base class is called, so it records requests to play, whatever
    // the real sound does with them.
    void Play() override {
        ++plays;
        engine::SoundSource::Play();
    }
    int plays = 0;
};

} // namespace deathtest

// BuildRun writes this registered name as the component's type, so the two strings must stay the
// same.
SPRINTWAY_COMPONENT_NAMED(deathtest::CountingSound, "CountingSound") {}

namespace {

using deathtest::CountingSound;

json Hazard(const std::string& name, float x) {
    return runtest::HazardObject(name, x, {0.5f, 2});
}

// The area is one unit wide around x, so a runner coming from the left meets it at x - 0.5: at
// 14.5 for a save point at 15.
json SavePoint(const std::string& name, float x) {
    return runtest::TriggerObject(name, {x, 2}, {1, 4}, {{"type", "SavePointBehaviour"}});
}

json CameraTrigger(const std::string& name, float x, bool low, bool normal) {
    return runtest::TriggerObject(
        name, {x, 2}, {1, 4},
        {{"type", "CameraPositionTrigger"}, {"isLowTrigger", low}, {"isNormalTrigger", normal}});
}

class RunnerDeathTest : public runtest::RunWorldTest {
protected:
    // The standard run with a counting death sound and the given extra objects.
    void BuildRun(std::initializer_list<json> extras) {
        json scene = runtest::StandardRun();
        // The swap is made in the JSON, before Build creates the components from it. It replaces
        // the whole entry, so any other fields the standard run gave the sound are dropped.
        for (auto& object : scene["objects"])
            if (object["name"] == "Runner")
                for (auto& component : object["components"])
                    if (component["type"] == "SoundSource") component = {{"type", "CountingSound"}};
        for (const auto& extra : extras)
            scene["objects"].push_back(extra);
        Build(scene);
        Frames(1);
    }
    CountingSound& Sound() {
        return testing_support::Found(Runner().GetComponent<CountingSound>(), "CountingSound");
    }
    BackgroundMusicController& Music() {
        return testing_support::Found(ActiveScene().FindComponent<BackgroundMusicController>(true),
                                      "BackgroundMusicController");
    }
    bool GameOverOpen() { return Object("GameOver/Menu").ActiveSelf(); }
    engine::Rigidbody2D& Body() {
        return testing_support::Found(Runner().GetComponent<engine::Rigidbody2D>(),
                                      "engine::Rigidbody2D");
    }
    // Runs until the runner is dying (or gone); false when it never happened.
    bool RunUntilDeath(int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            // Tested before each frame, so a runner already dying costs no extra frame. The
            // inactive check catches deaths that remove the runner at once and leave inDieMode
            // false.
            if (Runner().inDieMode || !Runner().Object().ActiveSelf()) return true;
            Frames(1);
        }
        return false;
    }
};

TEST_F(RunnerDeathTest, TwoDeadlyContactsInOneFrameStartOneDeath) {
    // Both spikes stand at the same x, so the runner reaches them together.
    BuildRun({Hazard("SpikeA", 10), Hazard("SpikeB", 10)});
    ASSERT_TRUE(RunUntilDeath());
    EXPECT_TRUE(Runner().inDieMode);
    EXPECT_EQ(Sound().plays, 1);
    // A ninja touching a runner that is already dying starts nothing either.
    Seconds(1);
    // One second into the two-second tumble the runner is still in die mode, so this call must be
    // ignored and the count stay at 1.
    Runner().Die();
    EXPECT_EQ(Sound().plays, 1);
}

TEST_F(RunnerDeathTest, TheDyingRunnerTumblesForTwoSecondsThenTheGameOverScreenOpens) {
    BuildRun({Hazard("Spike", 20)});
    Controller().PlayerAddCoins(7);
    ASSERT_TRUE(RunUntilDeath());
    // Read at the moment of death, before the knock-back has carried the runner away. The
    // game-over label must show this same figure two seconds later.
    const int distance = Runner().GetDistanceCounter();
    EXPECT_GT(distance, 15);
    EXPECT_EQ(Runner().GetCoinCounter(), 7);

    // Knocked back with the rolling body on.
    EXPECT_LT(Body().Velocity().x, 0);
    EXPECT_FALSE(Runner().MainCollider()->Enabled());
    EXPECT_TRUE(Runner().CircleCollider()->Enabled());
    EXPECT_TRUE(Music().musicContact);
    // The flag is already set at the death; the two frames give the music controller time to act
    // on it before its sound is checked.
    Frames(2);
    EXPECT_FALSE(testing_support::Found(Music().GetComponent<engine::SoundSource>(), "SoundSource")
                     .IsPlaying());

    // These waits bracket the two seconds: 1.9 s plus the two frames above falls just short, and
    // another 0.15 s goes just past.
    Seconds(1.9f);
    EXPECT_TRUE(Runner().Object().ActiveSelf());
    EXPECT_FALSE(GameOverOpen());
    Seconds(0.15f);
    EXPECT_FALSE(Runner().Object().ActiveSelf());
    EXPECT_FALSE(Runner().inDieMode);
    EXPECT_TRUE(GameOverOpen());
    EXPECT_EQ(LabelText("GameOver/Distance"), std::to_string(distance) + "M");
    EXPECT_EQ(LabelText("GameOver/Coins"), "7");
    // Upright and solid again for a continue.
    EXPECT_TRUE(Runner().MainCollider()->Enabled());
    EXPECT_FALSE(Runner().CircleCollider()->Enabled());
    EXPECT_EQ(Runner().GetTransform().Rotation(), 0);
    // The flag outlives the tumble, so the music stays off behind the game-over screen; the
    // continue is what clears it.
    EXPECT_TRUE(Music().musicContact);
}

TEST_F(RunnerDeathTest, ThePauseHoldsTheDeathWait) {
    BuildRun({});
    Runner().Die();
    Controller().PauseGame();
    // Five seconds is well over the two-second wait, so a wait that ran on during the pause would
    // have opened the screen by now.
    Seconds(5);
    EXPECT_TRUE(Runner().inDieMode);
    EXPECT_FALSE(GameOverOpen());
    Controller().ResumeGame();
    // No game time passed between the death and the pause, so nearly the whole two seconds are
    // still to run after resuming.
    Seconds(2.1f);
    EXPECT_TRUE(GameOverOpen());
}

TEST_F(RunnerDeathTest, TheKnockBackNeverCarriesTheRunnerLeftOfItsStart) {
    BuildRun({});
    const float start = Runner().StartPos();
    // The death comes one frame into the run, with the runner still at its start, so the
    // knock-back has no road behind it to use up and the limit applies at once.
    Runner().Die();
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        EXPECT_GE(RunnerX(), start) << "frame " << i;
    }
}

TEST_F(RunnerDeathTest, ContinueBringsTheRunnerBackAtTheLastSavePointWithItsCameraState) {
    // The order along the road matters: the camera is normal at the save point, goes low at 25 and
    // is still low at the spike. The state saved and the state at death therefore differ, and the
    // continue must restore the first.
    BuildRun({SavePoint("Save", 15), CameraTrigger("Dip", 25, true, false), Hazard("Spike", 35)});
    ASSERT_TRUE(RunUntilDeath());
    EXPECT_TRUE(CameraRig().GetIsCameraStateLow());
    const engine::Vec3 saved = Runner().savePoint;
    // That is 14.15. The tolerance leaves room for the contact being noticed only at a physics
    // step, by which time the runner may have moved on a little.
    EXPECT_NEAR(saved.x, 15 - 0.5f - 0.35f, 0.2f); // where the runner's body met the area
    Seconds(2.1f);
    ASSERT_TRUE(GameOverOpen());

    Controller().PlayerDecreaseHealth(); // paid on the game-over screen
    // Pausing first makes the time scale of 1 below depend on ContinueToPlay, not just on a game
    // that was running anyway.
    Controller().PauseGame();
    Controller().ContinueToPlay();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(Runner().Object().ActiveSelf());
    EXPECT_EQ(Runner().GetTransform().Position(), saved);
    EXPECT_FALSE(CameraRig().GetIsCameraStateLow());
    EXPECT_FALSE(Music().musicContact);
    EXPECT_EQ(LabelText("HUD/Hearts"), "2");
    EXPECT_EQ(Runner().fallMultiplier, 5);
    // The respawned runner falls with a multiplier of 5 for about half a second: it still holds at
    // 0.45 s and has dropped to 1.7 by 0.55 s.
    Seconds(0.45f);
    EXPECT_EQ(Runner().fallMultiplier, 5);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Runner().fallMultiplier, 1.7f);

    // The counters still count from the start of the scene.
    Frames(30);
    EXPECT_NEAR(Runner().GetDistanceCounter(), RunnerX() - Runner().StartPos(), 0.5f);
}

TEST_F(RunnerDeathTest, WithoutASavePointTheRunnerComesBackAtItsStart) {
    BuildRun({Hazard("Spike", 12)});
    const engine::Vec3 start = Runner().GetTransform().Position();
    ASSERT_TRUE(RunUntilDeath());
    Seconds(2.1f);
    Controller().ContinueToPlay();
    EXPECT_EQ(Runner().GetTransform().Position(), start);
}

TEST_F(RunnerDeathTest, AfterTheFirstRespawnTheFallStaysAtOnePointSeven) {
    BuildRun({});
    EXPECT_FLOAT_EQ(Runner().fallMultiplier, 2.2f);
    // The run begins at 2.2, but a respawn ends at 1.7 and never returns to the first value. The
    // second death shows that the figure settles there and does not shift again.
    for (int death = 0; death < 2; ++death) {
        Runner().Die();
        Seconds(2.1f);
        Controller().ContinueToPlay();
        Seconds(0.6f);
        EXPECT_FLOAT_EQ(Runner().fallMultiplier, 1.7f) << death;
    }
}

TEST_F(RunnerDeathTest, ASavePointPassedWhileDyingKeepsTheRespawnPointButSavesTheCamera) {
    BuildRun({SavePoint("Save", 60)});
    const engine::Vec3 start = Runner().savePoint;
    Frames(30); // a few units on, so a moved respawn point would show
    Runner().Die();
    // The camera is lowered only after the death, so a low state after the continue can only have
    // been saved while the runner was dying.
    CameraRig().SetCameraSateLow();
    auto* savePoint = Object("Save").GetComponent<SavePointBehaviour>();
    // The save point is far ahead at 60, so its contact is called directly, with the circle
    // collider because that is the one enabled during the tumble.
    savePoint->OnTriggerEnter(*Runner().CircleCollider());
    EXPECT_EQ(Runner().savePoint, start);
    // Back to normal, so that the low camera expected at the end has to come from the saved state.
    CameraRig().SetCameraStateNormal();
    Seconds(2.1f);
    Controller().ContinueToPlay();
    EXPECT_TRUE(CameraRig().GetIsCameraStateLow());
}

TEST_F(RunnerDeathTest, ASavePointIgnoresAnythingButTheRunner) {
    BuildRun({SavePoint("Save", 60), runtest::GroundObject(70, 71, 5, "Crate")});
    const engine::Vec3 start = Runner().savePoint;
    auto* crate = Object("Crate").GetComponent<engine::Collider2D>();
    // The crate never touches the area by itself; handing its collider straight to the save point
    // tests the check on who entered.
    testing_support::Found(Object("Save").GetComponent<SavePointBehaviour>(), "SavePointBehaviour")
        .OnTriggerEnter(*crate);
    EXPECT_EQ(Runner().savePoint, start);
}

TEST_F(RunnerDeathTest, DyingWhileFrozenAtTheFinishRemovesTheRunnerSilently) {
    BuildRun({});
    Frames(30);
    Runner().FinishStop();
    Frames(5);
    // In stop mode Die takes a shorter way: the runner is removed within the call, with no tumble,
    // sound or game-over screen, and the stop itself is lifted.
    Runner().Die();
    EXPECT_FALSE(Runner().Object().ActiveSelf());
    EXPECT_FALSE(Runner().inDieMode);
    EXPECT_FALSE(Runner().InStopMode());
    EXPECT_EQ(Sound().plays, 0);
    EXPECT_FALSE(Music().musicContact);
    // Longer than the usual two-second wait, so a game-over screen merely delayed would show up
    // here.
    Seconds(3);
    EXPECT_FALSE(GameOverOpen());
}

TEST_F(RunnerDeathTest, TheVanishingTrapsDeathIsImmediateAndKeepsTheMusic) {
    BuildRun({});
    Frames(30);
    // The stop switches the main collider off. It has to be on again after the death below, or a
    // continued runner would have no solid body.
    Runner().setPlayerStop(true);
    EXPECT_FALSE(Runner().MainCollider()->Enabled());
    Frames(60);
    Runner().setPlayerStop(false);
    Runner().DisappearDie();
    EXPECT_FALSE(Runner().Object().ActiveSelf());
    // Checked with no frame in between: DisappearDie opens the screen itself and skips the
    // two-second wait that Die needs.
    EXPECT_TRUE(GameOverOpen());
    EXPECT_TRUE(Runner().MainCollider()->Enabled());
    EXPECT_EQ(Sound().plays, 0);
    EXPECT_FALSE(Music().musicContact);
}

} // namespace
