// The shipped splash and road select scenes: the game plays from the splash on, and a tap on
// each road select button starts the run it names through the game controller.
#include "engine/core/SceneManager.h"
#include "engine/device/PrefStore.h"
#include "engine/input/InputState.h"
#include "tests/game/run/RunWorld.h"

namespace {

class ShippedMenuScenesTest : public runtest::RunWorldTest {
protected:
    void Start(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Frames(2);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), scene)
            << engine::SceneManager::LastError();
    }
    // A finger down and up at a point of the 1920 x 1080 screen.
    void Tap(engine::Vec2 at) {
        engine_->Input().PointerDown(1, at);
        Frames(1);
        engine_->Input().PointerUp(1, at);
        Frames(2);
    }
};

TEST_F(ShippedMenuScenesTest, TheSplashLeadsToRoadSelectAfterOneSecond) {
    Start("Splash");
    Seconds(0.9f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Splash");
    Seconds(0.2f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "RoadSelect");
}

TEST_F(ShippedMenuScenesTest, EachButtonStartsItsRunWithItsRunMode) {
    struct Case {
        float y; // centre of the button on screen
        const char* scene;
        int buildIndex;
        int runMode;
    };
    for (Case c : {Case{340, "GrassRoad", 26, 0}, Case{510, "Level1", 1, 1},
                   Case{680, "Level2", 2, 1}, Case{850, "Level3", 3, 1}}) {
        SCOPED_TRACE(c.scene);
        engine::Prefs().SetInt("RoadType", 1 - c.runMode);
        Start("RoadSelect");
        Tap({960, c.y});
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.scene);
        EXPECT_EQ(engine::SceneManager::ActiveSceneBuildIndex(), c.buildIndex);
        EXPECT_EQ(engine::Prefs().GetInt("RoadType"), c.runMode);
    }
}

TEST_F(ShippedMenuScenesTest, ATapBesideTheButtonsStartsNothing) {
    Start("RoadSelect");
    Tap({300, 900});
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "RoadSelect");
}

} // namespace
