// The shipped splash and main menu: the game plays from the splash on, and a finger (or the
// mouse) on the menu's buttons starts what they show, through the same bindings and carousel
// a player uses.
#include "engine/core/SceneManager.h"
#include "engine/device/PrefStore.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/i18n/LocalizedText.h"
#include "tests/game/run/RunWorld.h"
#include "tests/support/Found.h"

namespace {

// Drives the game's own splash and menu scenes through pointer input and checks what the player
// would get: the active scene, the panels shown, the label texts and the stored preferences. Start
// loads a scene, Centre turns an object path into a screen point, and Tap or Drag feeds that point
// to the engine's input over several frames. Preferences that a menu should start from are written
// before Start. Since widgets are looked up by path in the active scene, a path is good only while
// its scene is loaded.
class ShippedMenuScenesTest : public runtest::RunWorldTest {
protected:
    void Start(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Frames(2);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), scene)
            << engine::SceneManager::LastError();
    }
    // The active scene is asked for at each call, so the helper keeps working after a tap has
    // changed the scene. The reference it returns must not be kept across such a change.
    engine::SceneObject& At(const std::string& path) {
        return testing_support::Found(engine::SceneManager::ActiveScene()->Find(path), path);
    }
    // The middle of a widget on the 1920 x 1080 screen.
    engine::Vec2 Centre(const std::string& path) {
        const engine::Rect r = engine::WidgetRect(At(path));
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // A finger (or the mouse, id -1) down and up at a point.
    void Tap(engine::Vec2 at, long finger = 1) {
        engine_->Input().PointerDown(finger, at);
        // A frame passes between down and up, so the press and the release are not handled in one
        // frame. The two frames afterwards let the tap's result, such as a scene load, take place
        // before the caller checks it.
        Frames(1);
        engine_->Input().PointerUp(finger, at);
        Frames(2);
    }
    // Moves in equal steps, one a frame, so the number of frames sets the speed. From x = 1400 to
    // 900 in 6 frames, the first step reaches about 1317 and the last exactly 900. No frame is run
    // after the release, so the caller has to run those in which the carousel settles.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames, long finger = 1) {
        engine_->Input().PointerDown(finger, from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            // The cast keeps the division in floating point; as integers, 1 / 6 would be 0 and the
            // pointer would stay put until the last step.
            engine_->Input().PointerMove(finger, from + (to - from) * (float(i) / frames));
            Frames(1);
        }
        engine_->Input().PointerUp(finger, to);
    }
    float CarouselValue() {
        return testing_support::Found(At("MenuCanvas/Carousel").GetComponent<engine::ScrollView>(),
                                      "ScrollView")
            .ScrollbarValue();
    }
    // Ends in a slash so that a road's name can be appended directly. Callers wrap it in
    // std::string first, as two character pointers cannot be added.
    static constexpr const char* kRoads = "MenuCanvas/Carousel/Pages/RoadPage/";
};

TEST_F(ShippedMenuScenesTest, TheSplashLeadsToRoadSelectAfterOneSecond) {
    Start("Splash");
    // The two waits end at about 0.9 and 1.1 seconds, one on each side of the change.
    Seconds(0.9f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Splash");
    Seconds(0.2f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "RoadSelect");
}

TEST_F(ShippedMenuScenesTest, TheSettingsAreATapAwayFromTheMainMenu) {
    Start("Splash");
    Seconds(1.2f);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "RoadSelect");
    // Half a second for the menu to come to rest before its widgets are measured and tapped.
    Frames(30);
    const auto* settings = "SettingsCanvas/Settings";
    EXPECT_FALSE(At(settings).ActiveSelf());
    Tap(Centre("MenuCanvas/SettingsButton"));
    ASSERT_TRUE(At(settings).ActiveInHierarchy()) << "the same panel as the pause menu's";

    // Its language list works here as in a run: the menu's labels follow at once.
    Tap(Centre("SettingsCanvas/Settings/Box/Language"));
    auto* languages = At("SettingsCanvas/Settings/Box/Language").GetComponent<engine::Dropdown>();
    ASSERT_TRUE(languages->IsOpen());
    // The open list has a rectangle of its own, worked out for a screen 1080 high, so the option
    // is aimed at from there and not from the closed widget.
    const engine::Rect list = languages->ListRect(1080);
    // Two and a half rows down is the middle of the third option, index 2. With rows 40 high, that
    // is 100 below the top of the list, between 80 and 120.
    Tap({list.x + list.w / 2, list.y + languages->optionHeight * 2.5f});
    EXPECT_EQ(engine::Prefs().GetInt("language"), 2);
    EXPECT_EQ(At(std::string(kRoads) + "GrassRoad/Info/Caption")
                  .GetComponent<engine::TextLabel>()
                  ->GetText(),
              game::i18n::WordText(game::i18n::DEUTCH, game::i18n::Record));
    Tap(Centre("SettingsCanvas/Settings/Box/Close"));
    EXPECT_FALSE(At(settings).ActiveSelf());
}

TEST_F(ShippedMenuScenesTest, AFirstStartShowsGrassOpenAndTheOtherRoadsLocked) {
    Start("RoadSelect");
    // An open road shows its info and no lock; a locked road shows the lock and hides the info.
    // Both sides are checked, so a card showing the two together would fail.
    EXPECT_FALSE(At(std::string(kRoads) + "GrassRoad/Lock").ActiveSelf());
    EXPECT_EQ(At(std::string(kRoads) + "GrassRoad/Info/Best")
                  .GetComponent<engine::TextLabel>()
                  ->GetText(),
              "0M");
    for (const char* road : {"DesertRoad", "IcedRoad", "AsphaltRoad"}) {
        EXPECT_TRUE(At(std::string(kRoads) + road + "/Lock").ActiveSelf()) << road;
        EXPECT_FALSE(At(std::string(kRoads) + road + "/Info").ActiveSelf()) << road;
    }
    const auto* levels = "MenuCanvas/Carousel/Pages/LevelPage/LevelFrame/LevelView/Holder/";
    EXPECT_TRUE(
        testing_support::Found(
            At(std::string(levels) + "Page1/Level1").GetComponent<engine::Button>(), "Button")
            .IsInteractable());
    EXPECT_FALSE(
        testing_support::Found(
            At(std::string(levels) + "Page1/Level2").GetComponent<engine::Button>(), "Button")
            .IsInteractable());
    // The menu leaves the last button as the scene sets it: locked, as every other.
    EXPECT_FALSE(
        testing_support::Found(
            At(std::string(levels) + "Page6/Level24").GetComponent<engine::Button>(), "Button")
            .IsInteractable());
    EXPECT_TRUE(At(std::string(levels) + "Page6/Level24/Lock").ActiveSelf());
}

TEST_F(ShippedMenuScenesTest, ATapOnAnOpenRoadStartsItsRun) {
    for (long finger : {1L, -1L}) {
        SCOPED_TRACE(finger == -1 ? "mouse" : "finger");
        // Starts from the other value, so the 0 read at the end proves that the tap wrote it. This
        // matters for the mouse pass too, which would otherwise find the 0 left by the finger
        // pass.
        engine::Prefs().SetInt("RoadType", 1);
        Start("Splash");
        Seconds(1.2f);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "RoadSelect");
        Frames(30);
        Tap(Centre(std::string(kRoads) + "GrassRoad"), finger);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "GrassRoad");
        EXPECT_EQ(engine::Prefs().GetInt("RoadType"), 0);
    }
}

TEST_F(ShippedMenuScenesTest, ATapOnALockedRoadOffersItsUnlock) {
    Start("RoadSelect");
    Tap(Centre(std::string(kRoads) + "IcedRoad"));
    // A locked road must not start its run: the scene stays and only the dialog opens.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "RoadSelect");
    EXPECT_TRUE(At("PopUpCanvas/PopUps/Unlock/Dialog").ActiveSelf());
    EXPECT_EQ(At("PopUpCanvas/PopUps/Unlock/Dialog/Box/Price")
                  .GetComponent<engine::TextLabel>()
                  ->GetText(),
              "50000");
    EXPECT_TRUE(At("PopUpCanvas/PopUps/Unlock/Dialog/Box/BuyCoins").ActiveSelf());
    // The dialog's shade lies over every other button of the menu, the advert's too: a tap
    // there closes the dialog, as a tap beside a phone's dialog does.
    Tap(Centre("Ads/RewardButton"));
    EXPECT_FALSE(At("PopUps/Adver").ActiveSelf()) << "the reward button took a tap through";
    EXPECT_FALSE(At("PopUpCanvas/PopUps/Unlock/Dialog").ActiveSelf());
}

TEST_F(ShippedMenuScenesTest, ASwipeTurnsThePageAndADragBackSettlesWhereItStarted) {
    for (long finger : {1L, -1L}) {
        SCOPED_TRACE(finger == -1 ? "mouse" : "finger");
        // Loading the scene again gives the mouse pass a carousel on its first page, not the one
        // the finger has already turned.
        Start("RoadSelect");
        // A quick fling to the left, from one road card to the next.
        Drag({1400, 500}, {900, 500}, 6, finger);
        Frames(90);
        EXPECT_NEAR(CarouselValue(), 1.0f, 1e-3f) << "a fling turns the page";
        // A slow drag a little way back settles on the same page.
        Drag({600, 500}, {900, 500}, 40, finger);
        Frames(30); // still for a while: the finger stopped before it lifted
        Frames(120);
        EXPECT_NEAR(CarouselValue(), 1.0f, 1e-3f);
    }
}

TEST_F(ShippedMenuScenesTest, ALevelStartsFromTheLevelPage) {
    // The store is filled before the scene loads, so the menu builds its pages from these values.
    engine::Prefs().SetInt("initialisedId", 2001);
    engine::Prefs().SetInt("grassRoadState", 1);
    engine::Prefs().SetInt("asphaltRoadState", 1);
    engine::Prefs().SetInt("numberOfHealths", 5);
    Start("RoadSelect");
    Tap(Centre(std::string(kRoads) + "ToLevels"));
    Frames(40);
    // The button on the road page brings the carousel to the same value as a fling does. The level
    // button is measured only after this, as its place on the screen moves with the page.
    EXPECT_FLOAT_EQ(CarouselValue(), 1.0f);
    Tap(Centre("MenuCanvas/Carousel/Pages/LevelPage/LevelFrame/LevelView/Holder/Page1/Level1"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneBuildIndex(), 1);
    // Starting a level costs one heart: 5 becomes 4.
    EXPECT_EQ(engine::Prefs().GetInt("numberOfHealths"), 4);
    EXPECT_EQ(engine::Prefs().GetInt("RoadType"), 1);
}

TEST_F(ShippedMenuScenesTest, EveryTextOfTheWordTableIsALocalizedLabel) {
    Start("RoadSelect");
    std::vector<std::string> words;
    for (const auto& text : game::LocalizedText::names)
        words.emplace_back(text);
    for (engine::TextLabel* label :
         engine::SceneManager::ActiveScene()->FindComponents<engine::TextLabel>(true)) {
        const std::string text = label->GetText();
        // Only a label whose whole text equals an entry of the table is held to the rule. A text
        // such as "0M" may be written directly.
        const bool isWord = std::find(words.begin(), words.end(), text) != words.end();
        if (isWord) {
            EXPECT_NE(label->GetComponent<game::LocalizedText>(), nullptr)
                << label->Object().Name() << " writes \"" << text << "\" itself";
        }
    }
}

} // namespace
