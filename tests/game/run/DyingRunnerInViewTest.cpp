// The runner thrown back by a death stays in the picture until the game-over screen opens, on
// a 4:3 tablet, a 16:9 phone and a 21:9 phone alike: the shipped grass road's first spikes,
// met without a jump.
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/game/run/RunWorld.h"

namespace {

class DyingRunnerInViewTest : public runtest::RunWorldTest,
                              public ::testing::WithParamInterface<engine::Vec2> {
protected:
    void LoadTaughtGrassRoad() {
        engine::SceneManager::LoadScene("GrassRoad");
        Frames(2);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "GrassRoad")
            << engine::SceneManager::LastError();
        // A player past the first run: no hint holds the run at the spikes.
        Controller().SetFirstRunHintShown();
        engine::SceneManager::LoadScene("GrassRoad");
        Frames(2);
    }
    // How far inside the left edge of the picture the runner's whole sprite is (negative:
    // some of it is cut off).
    float RoomLeftOfRunner() {
        const engine::Vec2 screen = GetParam();
        const auto* view = CameraRig().GetComponent<engine::Camera>();
        const float left = CameraRig().GetTransform().Position().x - view->ViewWidth(screen) / 2;
        return Runner().GetTransform().DrawnPosition().x - kRunnerHalfWidth - left;
    }
    static constexpr float kRunnerHalfWidth = 0.5f; // the sprite's, 1 unit wide
};

TEST_P(DyingRunnerInViewTest, TheThrownBackRunnerIsSeenUntilTheGameOver) {
    engine::Canvas::SetScreenSize(GetParam());
    LoadTaughtGrassRoad();
    int frames = 0;
    while (!Runner().inDieMode && frames++ < 60 * 10)
        Frames(1);
    ASSERT_TRUE(Runner().inDieMode) << "the runner meets the spikes";
    float least = RoomLeftOfRunner();
    int dying = 0;
    while (Runner().Object().ActiveSelf() && dying++ < 60 * 5) {
        least = std::min(least, RoomLeftOfRunner());
        Frames(1);
    }
    EXPECT_FALSE(Runner().Object().ActiveSelf()) << "the death ends in the game-over screen";
    EXPECT_GT(least, 0.2f) << "the runner's sprite stays inside the picture";
}

INSTANTIATE_TEST_SUITE_P(Shapes, DyingRunnerInViewTest,
                         ::testing::Values(engine::Vec2{1440, 1080}, engine::Vec2{1920, 1080},
                                           engine::Vec2{2520, 1080}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

} // namespace
