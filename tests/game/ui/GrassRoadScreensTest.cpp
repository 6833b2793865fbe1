// The screens in the shipped grass road scene, with the real runner: a death opens the game
// over screen, a paid continue puts the runner back at its save point with the music, and a new
// game starts a fresh stay in the scene.
#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/run/Player.h"
#include "game/ui/BackgroundMusicController.h"
#include "game/ui/GameOverController.h"
#include "tests/game/ui/ScreensScene.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// Runs the whole shipped scene, so the runner, the music and the screens act on each other as in
// play. Each test calls Enter once and then lets game time pass between steps. Components are
// looked up on each use because a new game replaces the scene and with it the objects found
// before. Tap calls a button's callbacks directly, while Finger goes through pointer input and so
// also tests where things are drawn and what covers them.
class GrassRoadScreens : public ::testing::Test {
protected:
    testing_support::TestEngine test;

    void Enter(int hearts) {
        screens_test::Seed(test.Engine().Prefs(), {.hearts = hearts, .roadType = 0});
        engine::SceneManager::LoadScene("GrassRoad");
        // LoadScene just asks for the scene; the frame carries the load out, so the name can be
        // checked afterwards.
        test.Frames(1);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "GrassRoad");
    }
    game::Player& Runner() {
        return testing_support::Found(test.Scene().FindComponent<game::Player>(true),
                                      "game::Player");
    }
    game::GameOverController& Over() {
        return testing_support::Found(test.Scene().FindComponent<game::GameOverController>(true),
                                      "game::GameOverController");
    }
    game::BackgroundMusicController& Music() {
        return testing_support::Found(
            test.Scene().FindComponent<game::BackgroundMusicController>(true),
            "game::BackgroundMusicController");
    }
    engine::SceneObject& At(const std::string& path) {
        return testing_support::Found(test.Scene().Find(path), path);
    }
    void Tap(const std::string& path) {
        engine::SceneObject& object = At(path);
        ASSERT_TRUE(object.ActiveInHierarchy()) << path << " is not on screen";
        engine::InvokeAll(
            testing_support::Found(object.GetComponent<engine::Button>(), "Button").onClick);
    }
    bool ScreenShown() { return At("GameOver/Menu").ActiveSelf(); }

    // A finger on the screen (1920x1080, so reference pixels are screen pixels): down for one
    // frame, then up at the same place.
    void Finger(engine::Vec2 at) {
        // Press and release each get a frame of their own, so that the interface sees the finger
        // go down before it sees it lift.
        test.Engine().Input().PointerDown(1, at);
        test.Frames(1);
        test.Engine().Input().PointerUp(1, at);
        test.Frames(1);
    }
    engine::Vec2 CentreOf(const std::string& path) {
        engine::Rect r = engine::WidgetRect(At(path));
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
};

TEST_F(GrassRoadScreens, ADeathOpensTheScreenAndAContinueRespawnsTheRunnerWithItsMusic) {
    Enter(3);
    test.Seconds(2);
    ASSERT_FALSE(ScreenShown());
    EXPECT_TRUE(Music().music->IsPlaying());
    // A copy taken before the death, so the respawn is measured against the point that held while
    // the runner was alive.
    const engine::Vec3 savePoint = Runner().savePoint;

    Runner().Die();
    // The music falls silent within the first second after the death. The screen is checked 2.5
    // seconds after it, once it has had time to open.
    test.Seconds(1);
    EXPECT_TRUE(Music().musicContact) << "silent while the runner is dead";
    EXPECT_FALSE(Music().music->IsPlaying());
    test.Seconds(1.5f);
    ASSERT_TRUE(ScreenShown());
    EXPECT_TRUE(At("GameOver/Menu/Confirm/Use").ActiveInHierarchy());

    // A finger where the confirm button is drawn, through the screen's dim layers.
    test.Engine().Input().PointerDown(1, CentreOf("GameOver/Menu/Confirm/Ok"));
    test.Frames(1);
    test.Engine().Input().PointerUp(1, CentreOf("GameOver/Menu/Confirm/Ok"));
    test.Frames(1);
    // The first continue costs one of the three hearts.
    EXPECT_EQ(test.Engine().Prefs().GetInt("numberOfHealths"), 2);
    EXPECT_FALSE(ScreenShown());
    const engine::Vec3 at = At("Runner").GetTransform().Position();
    // The frame of the click may already run a physics step at the run speed from there.
    EXPECT_NEAR(at.x, savePoint.x, 6.5f * 0.02f + 0.01f);
    // The height gets the tight tolerance alone, since running moves the runner along x. The x
    // check allows one step as well: 6.5 * 0.02 + 0.01 = 0.14.
    EXPECT_NEAR(at.y, savePoint.y, 0.01f);
    // The music follows the runner's state from its own frame update, so it is checked one frame
    // after the respawn.
    test.Frames(1);
    EXPECT_FALSE(Music().musicContact);
    EXPECT_TRUE(Music().music->IsPlaying()) << "back with the runner";
    EXPECT_FALSE(Runner().inDieMode);
    EXPECT_EQ(Over().resNum, 1);
}

TEST_F(GrassRoadScreens, NewGameStartsAFreshStayWithTheContinueButtonBack) {
    // Without hearts the screen offers no continue, so its button is switched off. Finding it on
    // again later proves that the scene was built anew.
    Enter(0);
    test.Seconds(1);
    Runner().Die();
    test.Seconds(2.5f);
    ASSERT_TRUE(ScreenShown());
    EXPECT_FALSE(At("GameOver/Menu/Panel/Content/Continue").ActiveSelf());

    Tap("GameOver/Menu/Panel/Content/NewGame");
    // The tap just requests the reload; these frames let it happen and the new scene begin.
    test.Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "GrassRoad");
    EXPECT_FALSE(ScreenShown());
    EXPECT_EQ(Over().resNum, 0);
    EXPECT_TRUE(At("GameOver/Menu/Panel/Content/Continue").ActiveSelf());
    // A new game on the road is free, so it works with no hearts and leaves the count at 0.
    EXPECT_EQ(test.Engine().Prefs().GetInt("numberOfHealths"), 0);
}

TEST_F(GrassRoadScreens, FingersReachThePauseAndSettingsPanelsWhereTheyAreDrawn) {
    Enter(3);
    test.Seconds(1);
    Finger(CentreOf("Pause/PauseButton"));
    ASSERT_TRUE(At("Pause/Panel").ActiveSelf());
    // Time stands still from here until the pause panel is left, so the taps that follow also show
    // that the interface keeps responding at time scale 0.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

    Finger(CentreOf("Pause/Panel/Box/Options"));
    ASSERT_TRUE(At("Pause/Settings").ActiveSelf());
    Finger(CentreOf("Pause/Settings/Box/Language"));
    auto* languages = At("Pause/Settings/Box/Language").GetComponent<engine::Dropdown>();
    ASSERT_TRUE(languages->IsOpen());
    // The open list has a rectangle of its own, apart from the dropdown's, worked out for the
    // screen height of 1080.
    engine::Rect list = languages->ListRect(1080);
    // Two and a half option heights below the top is the middle of the third row, which is index
    // 2, the language number stored below.
    Finger({list.x + list.w / 2, list.y + languages->optionHeight * 2.5f});
    EXPECT_EQ(test.Engine().Prefs().GetInt("language"), 2);
    EXPECT_EQ(testing_support::Found(
                  At("Pause/Settings/Box/Title").GetComponent<engine::TextLabel>(), "TextLabel")
                  .GetText(),
              "OPTIONEN");

    Finger(CentreOf("Pause/Settings/Box/Music"));
    EXPECT_EQ(test.Engine().Prefs().GetInt("audioState"), 0);
    // Closing the settings leads back to the pause panel, which has to be showing for the next
    // finger to reach its Continue button.
    Finger(CentreOf("Pause/Settings/Box/Close"));
    EXPECT_FALSE(At("Pause/Settings").ActiveSelf());
    Finger(CentreOf("Pause/Panel/Box/Continue"));
    EXPECT_FALSE(At("Pause/Panel").ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // Gives the music a frame at normal speed in which it could start again; the stored switch has
    // to keep it silent.
    test.Frames(1);
    EXPECT_FALSE(Music().music->IsPlaying()) << "the music switch was turned off";
}

} // namespace
