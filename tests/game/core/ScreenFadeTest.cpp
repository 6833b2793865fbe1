// The splash fades in from its background colour and out again before the menu comes.
#include "game/core/ScreenFade.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiImage.h"
#include "game/core/AssistSettings.h"
#include "tests/game/run/RunWorld.h"

namespace {

// Samples the opacity of the splash's curtain at chosen frames, with normal and with reduced
// motion, and checks that the next scene still arrives on time. An alpha of 1 means the curtain
// covers the logo, and 0 means the logo shows whole. Frame counts add up from the load at 60 a
// second, so changing one count shifts every later check in that test. The curtain pointer belongs
// to the splash scene and is read only while that scene is active.
class ScreenFadeTest : public runtest::RunWorldTest {};

TEST_F(ScreenFadeTest, TheSplashFadesInAndOutWithinItsSecond) {
    engine::SceneManager::LoadScene("Splash");
    Frames(1);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Splash");
    auto* fade = ActiveScene().FindComponent<game::ScreenFade>();
    ASSERT_TRUE(fade);
    auto* curtain = Object("SplashCanvas/Curtain").GetComponent<engine::UiImage>();
    EXPECT_GT(curtain->color.a, 0.9f) << "the first frame is still the background";
    // Ten frames since the load, 0.17 seconds: the bounds only ask that the fade is under way, not
    // for an exact curve.
    Frames(9);
    EXPECT_GT(curtain->color.a, 0.2f);
    EXPECT_LT(curtain->color.a, 0.8f);
    Frames(20); // half a second in: the logo shows whole
    EXPECT_EQ(curtain->color.a, 0);
    // Now 56 frames, 0.93 seconds; the ten frames after this pass the one-second mark and bring
    // the change of scene.
    Frames(26);
    EXPECT_GT(curtain->color.a, 0.5f) << "going, just before the menu";
    Frames(10);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "RoadSelect");
}

TEST_F(ScreenFadeTest, WithReducedMotionNoFadeTakesLongerThanAFifthOfASecond) {
    game::AssistSettings calm;
    calm.reducedMotion = true;
    // Saved before the scene is loaded, so the splash finds the setting from its first frame.
    calm.Save();
    engine::SceneManager::LoadScene("Splash");
    Frames(1);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Splash");
    auto* curtain = Object("SplashCanvas/Curtain").GetComponent<engine::UiImage>();
    Frames(12); // 0.2 s in
    EXPECT_EQ(curtain->color.a, 0) << "the logo shows whole";
    Frames(34); // 0.2 s before the menu
    EXPECT_EQ(curtain->color.a, 0) << "the fade out has not begun";
    // The total is 66 frames, or 1.1 seconds: shorter fades do not change when the menu comes.
    Frames(19);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "RoadSelect");
}

} // namespace
