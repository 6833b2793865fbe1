// The assists change play as a player who turns them on expects: a slower game all through the
// run (a pause still stops it), a tap that jumps as high as the longest hold, turbo that stays
// on until tapped again or empty, and a hit without flash or shake. All of it is read from the
// store, so a choice made in the settings applies at once.
#include "engine/core/Time.h"
#include "engine/device/PrefStore.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "game/core/AssistSettings.h"
#include "game/run/RunnerHitReaction.h"
#include "tests/game/run/RunWorld.h"
#include "tests/support/Found.h"

#include <algorithm>
#include <string>

using game::AssistSettings;
using nlohmann::json;

namespace {

class AssistsTest : public runtest::RunWorldTest {
protected:
    void Choose(const AssistSettings& assists) { assists.Save(); }
    void Start(const json& scene = runtest::StandardRun()) {
        Build(scene);
        Frames(30); // settle on the road
        ASSERT_TRUE(Runner().OnGround());
    }
    float VelocityX() {
        return testing_support::Found(Runner().GetComponent<engine::Rigidbody2D>(), "Rigidbody2D")
            .Velocity()
            .x;
    }
    // The highest point above the road of a jump whose button is held `holdFrames` frames.
    float JumpHeight(int holdFrames) {
        const float ground = RunnerY();
        float top = ground;
        Runner().JumpButtonDown();
        for (int frame = 0; frame < 240; ++frame) {
            if (frame == holdFrames) Runner().JumpButtonUp();
            Frames(1);
            top = std::max(top, RunnerY());
            if (frame > holdFrames + 5 && Runner().OnGround()) break;
        }
        Runner().JumpButtonUp();
        return top - ground;
    }
};

// --- The stored choices ---

TEST_F(AssistsTest, ANewPlayerPlaysWithoutAssists) {
    const AssistSettings assists = game::Assists();
    EXPECT_EQ(assists, AssistSettings{});
    EXPECT_EQ(assists.assistSpeed, 100);
    EXPECT_EQ(assists.buttonScale, 100);
    EXPECT_EQ(assists.RunTimeScale(), 1.0f);
}

TEST_F(AssistsTest, AStoredValueOutsideItsRangeReadsAsTheNearestAllowedOne) {
    struct Case {
        const char* key;
        int stored;
        int (*read)(const AssistSettings&);
        int expected;
    };
    const auto speed = [](const AssistSettings& a) { return a.assistSpeed; };
    const auto scale = [](const AssistSettings& a) { return a.buttonScale; };
    const auto oneButton = [](const AssistSettings& a) { return int{a.assistOneButton}; };
    const auto reduced = [](const AssistSettings& a) { return int{a.reducedMotion}; };
    const auto left = [](const AssistSettings& a) { return int{a.leftHanded}; };
    const Case cases[] = {
        {"assistSpeed", 0, speed, 60},
        {"assistSpeed", 59, speed, 60},
        {"assistSpeed", 80, speed, 80},
        {"assistSpeed", 250, speed, 100},
        {"buttonScale", -5, scale, 75},
        {"buttonScale", 151, scale, 150},
        {"buttonScale", 120, scale, 120},
        {"assistOneButton", 7, oneButton, 1},
        {"assistOneButton", -1, oneButton, 0},
        {"reducedMotion", 2, reduced, 1},
        {"leftHanded", 1, left, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        engine::Prefs().SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(game::Assists()), c.expected);
        engine::Prefs().DeleteKey(c.key);
    }
}

TEST_F(AssistsTest, ChoicesRoundTripThroughTheStoreAndOnlyChangesAreWritten) {
    AssistSettings chosen;
    chosen.assistSpeed = 70;
    chosen.assistTurboSwitch = true;
    chosen.buttonScale = 150;
    chosen.leftHanded = true;
    Choose(chosen);
    EXPECT_EQ(game::Assists(), chosen);
    EXPECT_EQ(engine::Prefs().GetInt("assistSpeed"), 70);
    EXPECT_EQ(engine::Prefs().GetInt("leftHanded"), 1);
    // A text where a number belongs (a damaged store) reads as the nearest allowed value.
    engine::Prefs().SetString("buttonScale", "big");
    EXPECT_EQ(game::Assists().buttonScale, 75);
}

// --- Game speed ---

TEST_F(AssistsTest, TheGameSpeedSlowsTheWholeRunAndAPauseStillStopsIt) {
    Start();
    const float x0 = RunnerX();
    Seconds(2);
    const float fullSpeedRun = RunnerX() - x0;

    AssistSettings slow;
    slow.assistSpeed = 60;
    Choose(slow);
    Build(runtest::StandardRun()); // a new run reads the choice at its start
    Frames(30);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.6f);
    const float x1 = RunnerX();
    Seconds(2);
    EXPECT_NEAR((RunnerX() - x1) / fullSpeedRun, 0.6f, 0.02f);

    Controller().PauseGame();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    const float paused = RunnerX();
    Frames(20);
    EXPECT_FLOAT_EQ(RunnerX(), paused);
    Controller().ResumeGame();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.6f) << "back to the chosen speed, not to 1";

    // A choice changed while paused applies on resuming; a continue also goes back to it.
    Controller().PauseGame();
    slow.assistSpeed = 80;
    Choose(slow);
    Controller().ResumeGame();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.8f);
    Controller().ContinueToPlay();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.8f);
}

TEST_F(AssistsTest, AssistedRunsCountTheirDistanceAndBestAsUsual) {
    AssistSettings slow;
    slow.assistSpeed = 60;
    Choose(slow);
    Start();
    Seconds(3);
    EXPECT_GT(Runner().GetDistanceCounter(), 5);
    EXPECT_EQ(Controller().GetRoadBest(game::GrassRoad), Runner().GetDistanceCounter());
}

// --- One-button jump ---

TEST_F(AssistsTest, WithOneButtonATapJumpsAsHighAsTheLongestHold) {
    Start();
    const float held = JumpHeight(45); // held past the top of the jump
    Frames(20);
    const float tapWithout = JumpHeight(1);
    ASSERT_LT(tapWithout, held * 0.7f) << "a tap is a small jump without the assist";

    AssistSettings oneButton;
    oneButton.assistOneButton = true;
    Choose(oneButton);
    Frames(20);
    for (int holdFrames : {1, 3, 8}) {
        SCOPED_TRACE(holdFrames);
        EXPECT_NEAR(JumpHeight(holdFrames), held, held * 0.01f);
        Frames(20);
    }
    // A hold longer than the jump is the same jump as before.
    EXPECT_NEAR(JumpHeight(45), held, held * 0.01f);
}

TEST_F(AssistsTest, WithOneButtonATapInTheAirStartsNoJump) {
    AssistSettings oneButton;
    oneButton.assistOneButton = true;
    Choose(oneButton);
    Start();
    Runner().JumpButtonDown();
    Frames(1);
    Runner().JumpButtonUp();
    Frames(25); // past the top, falling
    ASSERT_FALSE(Runner().OnGround());
    // A second tap while in the air, released before landing.
    Runner().JumpButtonDown();
    Frames(1);
    Runner().JumpButtonUp();
    for (int i = 0; i < 120 && !Runner().OnGround(); ++i)
        Frames(1);
    ASSERT_TRUE(Runner().OnGround());
    const float ground = RunnerY();
    Frames(30);
    EXPECT_NEAR(RunnerY(), ground, 0.05f) << "the runner stays on the road";
}

// --- Turbo as a switch ---

TEST_F(AssistsTest, TurboAsASwitchRunsFromOneTapToTheNext) {
    AssistSettings turboSwitch;
    turboSwitch.assistTurboSwitch = true;
    Choose(turboSwitch);
    Start();
    const float runSpeed = VelocityX();
    Runner().TurboButtonDown();
    Frames(1);
    Runner().TurboButtonUp();
    Frames(30);
    EXPECT_NEAR(VelocityX(), Runner().turboVelocity, 0.01f) << "on after the tap ends";
    EXPECT_TRUE(Runner().TurboShowing());
    const float gauge = Runner().Turbo();
    EXPECT_LT(gauge, 1.0f);
    Runner().TurboButtonDown();
    Frames(1);
    Runner().TurboButtonUp();
    Frames(30);
    EXPECT_NEAR(VelocityX(), runSpeed, 0.01f) << "off after the second tap";
    EXPECT_FALSE(Runner().TurboShowing());
}

TEST_F(AssistsTest, TurboAsASwitchStopsWhenTheGaugeIsEmptyAndTheGaugeFillsAgain) {
    AssistSettings turboSwitch;
    turboSwitch.assistTurboSwitch = true;
    Choose(turboSwitch);
    Start();
    const float runSpeed = VelocityX();
    Runner().TurboButtonDown();
    Runner().TurboButtonUp();
    Seconds(9.5f);
    ASSERT_TRUE(Runner().TurboShowing()) << "a full gauge lasts 10 s";
    for (int i = 0; i < 60 && Runner().TurboShowing(); ++i)
        Frames(1);
    // Emptied and switched off; the leg measured since before the switch went on may give
    // its gain at once, as a release of the held button would.
    ASSERT_LE(Runner().Turbo(), 0.05f);
    Frames(1);
    EXPECT_NEAR(VelocityX(), runSpeed, 0.01f);
    EXPECT_FALSE(Runner().TurboShowing());
    const float emptied = Runner().Turbo();
    Seconds(3);
    EXPECT_GT(Runner().Turbo(), emptied) << "switched off, so distance fills the gauge again";
    // The next tap starts it again, without needing one to switch it off first.
    Runner().TurboButtonDown();
    Runner().TurboButtonUp();
    Frames(3);
    EXPECT_NEAR(VelocityX(), Runner().turboVelocity, 0.01f);
}

TEST_F(AssistsTest, WithoutTheSwitchTurboLastsOnlyWhileHeld) {
    Start();
    const float runSpeed = VelocityX();
    Runner().TurboButtonDown();
    Frames(10);
    EXPECT_NEAR(VelocityX(), Runner().turboVelocity, 0.01f);
    Runner().TurboButtonUp();
    Frames(3);
    EXPECT_NEAR(VelocityX(), runSpeed, 0.01f);
}

// --- Reduced motion ---

TEST_F(AssistsTest, WithReducedMotionAHitNeitherFlashesNorShakesTheCamera) {
    AssistSettings calm;
    calm.reducedMotion = true;
    Choose(calm);
    json scene = runtest::StandardRun();
    for (auto& object : scene["objects"]) {
        if (object["name"] == "Runner")
            object["components"].push_back(
                {{"type", "RunnerHitReaction"}, {"flash", "/HUD/Flash"}});
        if (object["name"] == "HUD")
            object["children"].push_back(
                {{"name", "Flash"},
                 {"active", false},
                 {"components", {{{"type", "UiImage"}, {"color", {1, 1, 1, 0}}}}}});
    }
    scene["objects"].push_back(runtest::HazardObject("Spike", 20, {0.5f, 2}));
    Start(scene);
    for (int i = 0; i < 600 && !Runner().inDieMode; ++i)
        Frames(1);
    ASSERT_TRUE(Runner().inDieMode);
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        EXPECT_FALSE(Object("HUD/Flash").ActiveSelf());
        const engine::Vec2 shake = engine::Camera::MainOf(ActiveScene())->shake;
        EXPECT_EQ(shake.x, 0);
        EXPECT_EQ(shake.y, 0);
    }
}

} // namespace
