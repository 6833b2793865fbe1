// The desktop's keys hold the runner's buttons, and the pause key or losing focus in a run
// opens its pause panel; both act on the shipped grass road as a player meets them.
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/KeyHandler.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/run/KeyboardControls.h"
#include "game/run/PauseRunOnBackground.h"
#include "game/run/Player.h"
#include "tests/game/ui/ScreensScene.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class RunControls : public ::testing::Test {
protected:
    testing_support::TestEngine test;

    void SetUp() override { game::InstallKeyboardControls(); }

    void Enter(const std::string& scene) {
        screens_test::Seed(test.Engine().Prefs(), {.hearts = 3, .roadType = 0});
        engine::SceneManager::LoadScene(scene);
        test.Frames(1);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), scene);
    }
    game::Player* Runner() { return test.Scene().FindComponent<game::Player>(); }
    float Y() { return Runner()->Object().GetTransform().Position().y; }
    float Vx() {
        return testing_support::Found(Runner()->Object().GetComponent<engine::Rigidbody2D>(),
                                      "Rigidbody2D")
            .Velocity()
            .x;
    }
    bool PanelShown() {
        engine::SceneObject* panel = test.Scene().Find("Pause/Panel");
        return panel && panel->ActiveSelf();
    }
};

TEST_F(RunControls, KeysHoldTheRunnersButtons) {
    Enter("GrassRoad");
    ASSERT_NE(Runner(), nullptr);
    // A second of running lets the runner settle on the road before its height and speed are taken
    // as the baseline.
    test.Seconds(1);
    const float groundY = Y();
    const float runSpeed = Vx();
    engine::NotifyKey(engine::KeyTurbo, true);
    test.Frames(20);
    EXPECT_GT(Vx(), runSpeed + 1) << "turbo held";
    engine::NotifyKey(engine::KeyJump, true); // both thumbs at once
    test.Frames(10);
    EXPECT_GT(Y(), groundY + 0.5f) << "jump held";
    EXPECT_GT(Vx(), runSpeed + 1) << "turbo still held";
    engine::NotifyKey(engine::KeyJump, false);
    engine::NotifyKey(engine::KeyTurbo, false);
    // Long enough to land and to slow from turbo to the running speed.
    test.Seconds(2);
    EXPECT_NEAR(Y(), groundY, 0.05f) << "back on the road";
    EXPECT_NEAR(Vx(), runSpeed, 0.1f) << "turbo let go";
}

TEST_F(RunControls, LosingFocusInARunOpensThePausePanel) {
    Enter("GrassRoad");
    test.Seconds(1);
    ASSERT_FALSE(PanelShown());
    game::PauseRunOnBackground();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // Already paused: a second loss of focus changes nothing.
    game::PauseRunOnBackground();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
}

// The pause key is also the back key (Escape, a phone's or a browser's back): in a run it opens
// the pause panel, and pressed again on the panel it leaves the run paused.
TEST_F(RunControls, ThePauseKeyInARunOpensThePausePanel) {
    Enter("GrassRoad");
    test.Seconds(1);
    for (int press = 0; press < 2; ++press) {
        engine::NotifyKey(engine::KeyPause, true);
        test.Frames(1);
        engine::NotifyKey(engine::KeyPause, false);
        test.Frames(1);
        EXPECT_TRUE(PanelShown()) << "press " << press;
        EXPECT_EQ(engine::Time::TimeScale(), 0) << "press " << press;
    }
}

TEST_F(RunControls, LosingFocusWithTheRunnerGoneOrInAMenuPausesNothing) {
    Enter("GrassRoad");
    // The road scene stays loaded with its runner inactive, so being in a run scene isn't enough
    // to pause.
    Runner()->Object().SetActive(false);
    game::PauseRunOnBackground();
    EXPECT_FALSE(PanelShown());
    // The time scale is checked as well as the panel, since a game frozen with no panel would
    // leave the player no way to resume.
    EXPECT_NE(engine::Time::TimeScale(), 0);

    // The menu is the second case: the same call has to leave time running there too.
    Enter("RoadSelect");
    game::PauseRunOnBackground();
    EXPECT_NE(engine::Time::TimeScale(), 0);
}

} // namespace
