// The shipped road menu with its adverts and pop-ups: the heart timer waits for the graduation,
// and neither the banner nor the reward button hides another button, nor does one button reach
// over another, on either page of the menu, on a 16:9 screen or a long phone's.
#include "engine/ads/TestAdLayout.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/device/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SwipeMenu.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Opens the RoadSelect scene with a chosen graduation flag and checks which heart widgets are
// active, then whether the banner, the reward button and the other active buttons cross. Widget
// rectangles go through OnScreen before Overlap compares them, so canvases with different scales
// meet in the same screen units. Both tests call Open first, because every lookup searches the
// scene it loads.
constexpr const char* kHeartCounter = "MenuCanvas/TopBar/HeartCounter/";

class ShippedAdvertMenuTest : public ::testing::Test {
protected:
    testing_support::TestEngine test;

    // The screen size is set through a static call and outlives the fixture, so a test ending on
    // 2340 wide would pass that on to the next one.
    void TearDown() override { engine::Canvas::SetScreenSize({1920, 1080}); }
    // The flag is stored before the load so that the new scene starts with it. A failed ASSERT
    // leaves only this helper; the calling test runs on.
    void Open(int notGraduated) {
        engine::Prefs().SetInt("notGraduated", notGraduated);
        engine::SceneManager::LoadScene("RoadSelect");
        test.Frames(2);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "RoadSelect")
            << engine::SceneManager::LastError();
    }
    // A missing path fails the test as well as reading false; otherwise EXPECT_FALSE on a renamed
    // object would pass unnoticed.
    bool Active(const std::string& path) {
        engine::SceneObject* object = test.Scene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object && object->ActiveInHierarchy();
    }
};

// Strict comparisons let edges touch: a box from 0 to 10 and one starting at 10 do not overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The object must lie under a canvas. With a scale of 1.5, {100, 40, 200, 60} becomes {150, 60,
// 300, 90}.
engine::Rect OnScreen(const engine::SceneObject& object, engine::Vec2 screen) {
    const engine::Rect r = engine::WidgetRect(object);
    const float scale = engine::CanvasOf(object)->ScaleFor(screen);
    return {r.x * scale, r.y * scale, r.w * scale, r.h * scale};
}

TEST_F(ShippedAdvertMenuTest, HeartTimerAndClockWaitForTheGraduation) {
    Open(0);
    EXPECT_FALSE(Active(std::string(kHeartCounter) + "Timer"));
    EXPECT_FALSE(Active(std::string(kHeartCounter) + "ClockButton"));
    EXPECT_TRUE(Active(std::string(kHeartCounter) + "Hearts"));
    engine::SceneManager::UnloadAll();
    Open(1);
    EXPECT_TRUE(Active(std::string(kHeartCounter) + "Timer"));
    EXPECT_TRUE(Active(std::string(kHeartCounter) + "ClockButton"));
}

TEST_F(ShippedAdvertMenuTest, BannerAndRewardButtonHideNoOtherButton) {
    Open(1);
    // The road page cases come first because nothing swipes the menu back once ButtonRight has
    // been pressed.
    for (auto [screen, levelPage] :
         {std::pair{engine::Vec2{1920, 1080}, false}, std::pair{engine::Vec2{2340, 1080}, false},
          std::pair{engine::Vec2{1920, 1080}, true}, std::pair{engine::Vec2{2340, 1080}, true}}) {
        SCOPED_TRACE(std::to_string(screen.x) + (levelPage ? ", level page" : ", road page"));
        if (levelPage) {
            testing_support::Found(test.Scene().FindComponent<game::SwipeMenu>(), "SwipeMenu")
                .ButtonRight();
            test.Frames(90); // the level panel settles on its first page
        }
        engine::Canvas::SetScreenSize(screen);
        if (levelPage) {
            const engine::Rect level = OnScreen(
                *test.Scene().Find(
                    "MenuCanvas/Carousel/Pages/LevelPage/LevelFrame/LevelView/Holder/Page1/Level1"),
                screen);
            // Without this guard the checks below could pass merely because the level buttons were
            // still off screen.
            ASSERT_TRUE(level.x >= 0 && level.x + level.w <= screen.x) << "the levels are in view";
        }
        const engine::Rect banner =
            engine::BannerScreenRect(screen, engine::AdSize::Banner(), engine::AdPosition::Bottom);
        engine::SceneObject* reward = test.Scene().Find("Ads/RewardButton");
        ASSERT_NE(reward, nullptr);
        const engine::Rect rewardRect = OnScreen(*reward, screen);
        EXPECT_FALSE(Overlap(rewardRect, banner));
        std::vector<const engine::SceneObject*> seen;
        for (engine::Button* button : test.Scene().FindComponents<engine::Button>()) {
            const engine::SceneObject& object = button->Object();
            // The reward button would overlap itself, and an inactive button covers nothing.
            if (&object == reward || !object.ActiveInHierarchy()) continue;
            const engine::Rect r = OnScreen(object, screen);
            EXPECT_FALSE(Overlap(r, banner)) << object.Name() << " lies under the banner";
            EXPECT_FALSE(Overlap(r, rewardRect)) << object.Name() << " lies under the reward";
            // Grown hit areas must not reach over a neighbour either.
            for (const engine::SceneObject* other : seen)
                EXPECT_FALSE(Overlap(r, OnScreen(*other, screen)))
                    << object.Name() << " lies over " << other->Name();
            // Added after its own comparisons, so each pair is checked once and no button meets
            // itself.
            seen.push_back(&object);
        }
        EXPECT_GT(seen.size(), 5u) << "the menu's own buttons were looked at";
    }
}

} // namespace
