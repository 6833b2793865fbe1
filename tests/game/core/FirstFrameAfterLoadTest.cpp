// What the player sees across a scene change: the frame that asks for the load shows the loading
// panel with its word, and the new scene's first drawn frame already shows what its components
// set on their first frame (the hearts of the record, the open roads), never the scene file's
// placeholders. The advice point of a level shows its word.
#include "engine/core/SceneManager.h"
#include "engine/device/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/i18n/WordTable.h"
#include "game/ui/PauseMenuBehaviour.h"
#include "game/ui/WorldPointCaption.h"
#include "tests/game/ui/ScreensScene.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// One drawn frame as the player would read it.
struct Seen {
    std::string scene;
    bool loadingPanel = false;
    std::string loadingCaption;
    std::optional<std::string> hudHearts;   // run scenes
    std::optional<std::string> menuCoins;   // the main menu
    std::optional<std::string> grassBest;   // the main menu
    std::optional<bool> desertLockShown;    // the main menu
    std::optional<bool> levelProgressShown; // run scenes
};

std::optional<std::string> TextAt(engine::Scene& scene, const std::string& path) {
    engine::SceneObject* object = scene.Find(path);
    auto* label = object ? object->GetComponent<engine::TextLabel>() : nullptr;
    if (!label) return std::nullopt;
    return label->text;
}
std::optional<bool> ShownAt(engine::Scene& scene, const std::string& path) {
    engine::SceneObject* object = scene.Find(path);
    if (!object) return std::nullopt;
    return object->ActiveInHierarchy();
}

// Reads the screen's labels at the moment a frame would be drawn.
class ProbeRenderer : public engine::Renderer {
public:
    explicit ProbeRenderer(std::vector<Seen>& seen) : seen_(seen) {}
    engine::Vec2 ScreenSize() const override { return {1920, 1080}; }
    void DrawFrame(engine::Scene& scene) override {
        Seen s;
        s.scene = scene.Name();
        if (engine::SceneObject* panel = scene.Find("Game/LoadingPanel")) {
            s.loadingPanel = panel->ActiveInHierarchy();
            s.loadingCaption = TextAt(scene, "Game/LoadingPanel/Caption").value_or("");
        }
        s.hudHearts = TextAt(scene, "HUD/Hearts");
        s.levelProgressShown = ShownAt(scene, "HUD/LevelProgress");
        s.menuCoins = TextAt(scene, "MenuCanvas/TopBar/CoinCounter/Coins");
        s.grassBest = TextAt(scene, "MenuCanvas/Carousel/Pages/RoadPage/GrassRoad/Info/Best");
        s.desertLockShown = ShownAt(scene, "MenuCanvas/Carousel/Pages/RoadPage/DesertRoad/Lock");
        seen_.push_back(s);
    }
    bool SaveScreenshot(const std::string&, std::string*) override { return false; }
    bool PumpEvents() override { return true; }

private:
    std::vector<Seen>& seen_;
};

class FirstFrameAfterLoad : public ::testing::Test {
protected:
    testing_support::TestEngine test;
    std::vector<Seen> seen;

    void SetUp() override {
        test.Engine().SetRenderer(std::make_unique<ProbeRenderer>(seen));
        auto& prefs = test.Engine().Prefs();
        screens_test::Seed(prefs, {.hearts = 7, .roadType = 0, .language = game::i18n::ENGLISH});
        prefs.SetInt("numberOfCoins", 12345);
        prefs.SetInt("grassRoadRecord", 77);
        prefs.SetInt("fTime", 2); // no welcome pop-up over the menu
    }
    void Enter(const std::string& name) {
        engine::SceneManager::LoadScene(name);
        test.Frames(1);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), name);
    }
    void Tap(const std::string& path) {
        engine::SceneObject& object = testing_support::Found(test.Scene().Find(path), path);
        ASSERT_TRUE(object.ActiveInHierarchy()) << path << " is not on screen";
        engine::InvokeAll(
            testing_support::Found(object.GetComponent<engine::Button>(), "Button").onClick);
    }
    // The frames drawn from the tap on: the last of the old scene, then the first of the new.
    std::vector<Seen> FramesAfter(int count) {
        seen.clear();
        test.Frames(count);
        return seen;
    }
    static std::string Loading() {
        return std::string(game::i18n::WordText(game::i18n::ENGLISH, game::i18n::Loading));
    }
};

TEST_F(FirstFrameAfterLoad, ARoadStartShowsTheLoadingPanelThenTheRunWithItsHearts) {
    Enter("RoadSelect");
    Tap("MenuCanvas/Carousel/Pages/RoadPage/GrassRoad");
    const std::vector<Seen> frames = FramesAfter(2);
    ASSERT_EQ(frames.size(), 2u);

    EXPECT_EQ(frames[0].scene, "RoadSelect");
    EXPECT_TRUE(frames[0].loadingPanel) << "the frame of the tap is covered";
    EXPECT_EQ(frames[0].loadingCaption, Loading());

    EXPECT_EQ(frames[1].scene, "GrassRoad");
    EXPECT_EQ(frames[1].hudHearts, "7");
    EXPECT_EQ(frames[1].levelProgressShown, false) << "a road run shows its best, not a level bar";
}

TEST_F(FirstFrameAfterLoad, LeavingARunShowsTheMenuWithTheRecordFromItsFirstFrame) {
    Enter("GrassRoad");
    test.Frames(5);
    auto& pause = testing_support::Found(test.Scene().FindComponent<game::PauseMenuBehaviour>(true),
                                         "game::PauseMenuBehaviour");
    pause.PauseButtonOnClick();
    pause.ExitOnClick();
    const std::vector<Seen> frames = FramesAfter(2);
    ASSERT_EQ(frames.size(), 2u);

    EXPECT_EQ(frames[0].scene, "GrassRoad");
    EXPECT_TRUE(frames[0].loadingPanel);
    EXPECT_EQ(frames[0].loadingCaption, Loading());

    EXPECT_EQ(frames[1].scene, "RoadSelect");
    EXPECT_EQ(frames[1].menuCoins, "12345");
    EXPECT_EQ(frames[1].grassBest, "77M");
    EXPECT_EQ(frames[1].desertLockShown, true) << "a closed road is never drawn open";
    EXPECT_FALSE(frames[1].loadingPanel);
}

} // namespace

namespace {

// The advice point of level 2 carries its word over the sign, where the camera shows the sign.
TEST(AdvicePoint, ShowsItsWordOverTheSign) {
    testing_support::TestEngine test;
    screens_test::Seed(test.Engine().Prefs(), {.roadType = 1, .language = game::i18n::DEUTCH});
    engine::SceneManager::LoadScene("Level2");
    test.Frames(2);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Level2");
    auto& caption = testing_support::Found(
        test.Scene().FindComponent<game::WorldPointCaption>(true), "game::WorldPointCaption");
    EXPECT_EQ(testing_support::Found(caption.GetComponent<engine::TextLabel>(), "TextLabel").text,
              game::i18n::WordText(game::i18n::DEUTCH, game::i18n::Advise));

    const engine::SceneObject* sign = caption.Object().Parent()->Parent();
    const engine::Camera& camera =
        testing_support::Found(engine::Camera::MainOf(test.Scene()), "main camera");
    const engine::Vec3 at = sign->GetTransform().Position();
    const engine::Vec2 signOnScreen = camera.WorldToScreen({at.x, at.y}, {1920, 1080});
    const engine::Rect shown = engine::WidgetRect(caption.Object());
    EXPECT_NEAR(shown.x + shown.w / 2, signOnScreen.x, 1.0f) << "centred over the sign";
    EXPECT_LT(shown.y + shown.h, signOnScreen.y) << "above the sign's foot";
}

} // namespace
