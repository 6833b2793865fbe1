// The screens in the shipped grass road scene, with the real runner: a death opens the game
// over screen, a paid continue puts the runner back at its save point with the music, and a new
// game starts a fresh stay in the scene.
#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/run/Player.h"
#include "game/ui/BackgroundMusicController.h"
#include "game/ui/GameOverController.h"
#include "tests/game/ui/ScreensScene.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class GrassRoadScreens : public ::testing::Test {
protected:
    testing_support::TestEngine test;

    void Enter(int hearts) {
        screens_test::Seed(test.Engine().Prefs(), {.hearts = hearts, .roadType = 0});
        engine::SceneManager::LoadScene("GrassRoad");
        test.Frames(1);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "GrassRoad");
    }
    game::Player& Runner() { return *test.Scene().FindComponent<game::Player>(true); }
    game::GameOverController& Over() {
        return *test.Scene().FindComponent<game::GameOverController>(true);
    }
    game::BackgroundMusicController& Music() {
        return *test.Scene().FindComponent<game::BackgroundMusicController>(true);
    }
    engine::SceneObject& At(const std::string& path) {
        engine::SceneObject* object = test.Scene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    void Tap(const std::string& path) {
        engine::SceneObject& object = At(path);
        ASSERT_TRUE(object.ActiveInHierarchy()) << path << " is not on screen";
        engine::InvokeAll(object.GetComponent<engine::Button>()->onClick);
    }
    bool ScreenShown() { return At("GameOver/Menu").ActiveSelf(); }
};

TEST_F(GrassRoadScreens, ADeathOpensTheScreenAndAContinueRespawnsTheRunnerWithItsMusic) {
    Enter(3);
    test.Seconds(2);
    ASSERT_FALSE(ScreenShown());
    EXPECT_TRUE(Music().music->IsPlaying());
    const engine::Vec3 savePoint = Runner().savePoint;

    Runner().Die();
    test.Seconds(1);
    EXPECT_TRUE(Music().musicContact) << "silent while the runner is dead";
    EXPECT_FALSE(Music().music->IsPlaying());
    test.Seconds(1.5f);
    ASSERT_TRUE(ScreenShown());
    EXPECT_TRUE(At("GameOver/Menu/Confirm/Use").ActiveInHierarchy());

    Tap("GameOver/Menu/Confirm/Ok");
    EXPECT_EQ(test.Engine().Prefs().GetInt("numberOfHealths"), 2);
    EXPECT_FALSE(ScreenShown());
    const engine::Vec3 at = At("Runner").GetTransform().Position();
    EXPECT_NEAR(at.x, savePoint.x, 0.01f);
    EXPECT_NEAR(at.y, savePoint.y, 0.01f);
    test.Frames(2);
    EXPECT_FALSE(Music().musicContact);
    EXPECT_TRUE(Music().music->IsPlaying()) << "back with the runner";
    EXPECT_FALSE(Runner().inDieMode);
    EXPECT_EQ(Over().resNum, 1);
}

TEST_F(GrassRoadScreens, NewGameStartsAFreshStayWithTheContinueButtonBack) {
    Enter(0);
    test.Seconds(1);
    Runner().Die();
    test.Seconds(2.5f);
    ASSERT_TRUE(ScreenShown());
    EXPECT_FALSE(At("GameOver/Menu/Panel/Content/Continue").ActiveSelf());

    Tap("GameOver/Menu/Panel/Content/NewGame");
    test.Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "GrassRoad");
    EXPECT_FALSE(ScreenShown());
    EXPECT_EQ(Over().resNum, 0);
    EXPECT_TRUE(At("GameOver/Menu/Panel/Content/Continue").ActiveSelf());
    EXPECT_EQ(test.Engine().Prefs().GetInt("numberOfHealths"), 0);
}

} // namespace
