// The in-level tutorial and the advice point.
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AssistSettings.h"
#include "game/ui/AlternativeAdviserTrigBehaviour.h"
#include "game/ui/UserManualBehaviour.h"
#include "game/ui/UserManualTriggerBehaviour.h"
#include "tests/game/ui/ScreensScene.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace {

// Runs the tutorial panel, its trigger and the advice trigger in a small scene built from JSON,
// then checks the layout of the shipped first level. The fixture loads the scene with Enter,
// delivers contacts by hand with Enters, and reads the outcome from active flags, stored keys and
// the time scale. Stored keys outlive a reload within one test, which is how the first test shows
// that the tutorial opens once. The last test stands apart: it loads the real level once for each
// button layout and compares widget rectangles.
constexpr const char* kTutorial = R"({"name": "Manual",
    "components": [{"type": "UserManualBehaviour", "turboButton": "Panel/Turbo",
        "jumpButton": "Panel/Jump", "jumpInfo": "Panel/JumpInfo", "turboInfo": "Panel/TurboInfo",
        "jumpPointer": "Panel/JumpPointer", "turboPointer": "Panel/TurboPointer",
        "userManualMenu": "Panel", "manualTrigger": "Trigger", "ninjaWarningMenu": "Panel/Ninja"}]},
    {"name": "Panel", "active": false, "children": [
        {"name": "Jump"}, {"name": "JumpInfo"}, {"name": "JumpPointer"},
        {"name": "Turbo", "active": false}, {"name": "TurboInfo", "active": false},
        {"name": "TurboPointer", "active": false}, {"name": "Ninja", "active": false}]},
    {"name": "Trigger", "components": [{"type": "BoxCollider2D", "isTrigger": true},
        {"type": "UserManualTriggerBehaviour"}]},
    {"name": "Advice", "components": [{"type": "BoxCollider2D", "isTrigger": true},
        {"type": "AlternativeAdviserTrigBehaviour"}]},
    {"name": "Runner", "tag": "Player", "components": [{"type": "BoxCollider2D"}]},
    {"name": "Ninja", "tag": "Untagged", "components": [{"type": "BoxCollider2D"}]})";

class TutorialTest : public ::testing::Test {
protected:
    testing_support::TestEngine test;

    // Starts a level afresh but keeps what the test has stored so far, so a second call stands for
    // entering another level. The time scale is set back to 1 because an open tutorial leaves it
    // at 0, and it would carry over into the new scene.
    void Enter() {
        engine::SceneManager::UnloadAll();
        engine::Time::SetTimeScale(1);
        screens_test::Seed(test.Engine().Prefs(), {.roadType = 1});
        test.LoadScene(screens_test::SceneWith(kTutorial), "Level1", 1);
        test.Frames(1);
    }
    // Two objects are called Ninja. The bare name has to reach the one at the root, which has the
    // collider; the one in the panel has none and is looked up as Panel/Ninja.
    engine::Collider2D& Collider(const char* name) {
        return testing_support::Found(testing_support::Found(test.Scene().Find(name), name)
                                          .GetComponent<engine::Collider2D>(),
                                      "engine::Collider2D");
    }
    // Hands the contact straight to every component of the trigger object, without a physics step,
    // so neither object has to move and the effect can be checked on the next line.
    void Enters(const char* trigger, const char* who) {
        for (auto& c : testing_support::Found(test.Scene().Find(trigger), trigger).Components())
            c->OnTriggerEnter(Collider(who));
    }
    // Reads the object's own flag, not its parents'. Panel/Jump reads as active even while Panel
    // is off, so the tests check Panel separately.
    bool Active(const char* path) {
        return testing_support::Found(test.Scene().Find(path), path).ActiveSelf();
    }
    game::UserManualBehaviour& Manual() {
        return testing_support::Found(test.Scene().FindComponent<game::UserManualBehaviour>(true),
                                      "game::UserManualBehaviour");
    }
    bool HasKey(const char* key) { return test.Engine().Prefs().HasKey(key); }
};

TEST_F(TutorialTest, PausesOnThreePagesUntilTheThirdTapAndNeverOpensAgain) {
    Enter();
    Enters("Trigger", "Runner");
    EXPECT_TRUE(HasKey("UserManual"));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(Active("Trigger"));
    EXPECT_TRUE(Active("Panel"));
    EXPECT_TRUE(Active("Panel/Jump"));

    struct Page {
        std::vector<const char*> on, off;
    };
    // The state expected before each tap: the jump page, the turbo page, then the ninja warning.
    // The first row must already hold when the trigger has fired, with no tap made.
    const Page pages[] = {
        {{"Panel/Jump", "Panel/JumpInfo", "Panel/JumpPointer"},
         {"Panel/Turbo", "Panel/TurboInfo", "Panel/TurboPointer", "Panel/Ninja"}},
        {{"Panel/Turbo", "Panel/TurboInfo", "Panel/TurboPointer"},
         {"Panel/Jump", "Panel/JumpInfo", "Panel/JumpPointer", "Panel/Ninja"}},
        {{"Panel/Ninja"}, {"Panel/Jump", "Panel/Turbo", "Panel/TurboInfo", "Panel/TurboPointer"}},
    };
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page + 1);
        for (const char* p : pages[page].on)
            EXPECT_TRUE(Active(p)) << p;
        for (const char* p : pages[page].off)
            EXPECT_FALSE(Active(p)) << p;
        // With the time scale at 0, ten frames add nothing to the game time, so exact equality is
        // right here. The tap that follows must work without game time passing.
        const double frozen = engine::Time::GameTime();
        test.Frames(10);
        EXPECT_EQ(engine::Time::GameTime(), frozen) << "the run waits on every page";
        Manual().ManualOnClick();
    }
    // The loop made three taps, and the third one both closes the panel and lets time run again.
    EXPECT_FALSE(Active("Panel"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // Another level, another trigger: the key is there, so nothing opens.
    Enter();
    Enters("Trigger", "Runner");
    // The first time round the trigger was switched off on contact. Still being active here shows
    // that the contact was ignored altogether.
    EXPECT_TRUE(Active("Trigger"));
    EXPECT_FALSE(Active("Panel"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// Runner and Ninja have the same collider and differ only in name and tag, so this pins down who
// may set off a trigger.
TEST_F(TutorialTest, OnlyTheRunnerSetsOffEitherTrigger) {
    Enter();
    Enters("Trigger", "Ninja");
    Enters("Advice", "Ninja");
    EXPECT_FALSE(HasKey("UserManual"));
    EXPECT_FALSE(HasKey("Adviser"));
    EXPECT_FALSE(Active("Panel"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    Enters("Advice", "Runner");
    EXPECT_EQ(test.Engine().Prefs().GetInt("Adviser"), 1);
    EXPECT_FALSE(Active("Panel")) << "the advice point opens nothing";
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

} // namespace

namespace {

// The shipped first level: the tutorial's highlighted buttons lie exactly over the HUD's, at
// the buttons' every size and on either hand, and its pointers stay above them.
TEST(ShippedTutorial, HighlightsLieOverTheRealHudButtons) {
    testing_support::TestEngine test;
    struct Layout {
        int scale;
        bool leftHanded;
    };
    // Sizes above, below and at 100, with both hands covered, so an offset that fits one size or
    // one side alone is caught.
    for (const Layout layout :
         {Layout{150, true}, Layout{75, true}, Layout{150, false}, Layout{100, false}}) {
        SCOPED_TRACE(std::to_string(layout.scale) + (layout.leftHanded ? " left" : " right"));
        game::AssistSettings assists;
        assists.buttonScale = layout.scale;
        assists.leftHanded = layout.leftHanded;
        // Saved before the scene is loaded, so that the level comes up with this layout already in
        // the store.
        assists.Save();
        engine::SceneManager::LoadScene(1);
        test.Frames(1);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Level1")
            << engine::SceneManager::LastError();
        auto& scene = test.Scene();
        for (auto [tutorial, hud, pointer] :
             {std::tuple{"Tutorial/Panel/Jump", "HUD/JumpButton", "Tutorial/Panel/JumpPointer"},
              std::tuple{"Tutorial/Panel/Turbo", "HUD/TurboButton",
                         "Tutorial/Panel/TurboPointer"}}) {
            SCOPED_TRACE(tutorial);
            ASSERT_NE(scene.Find(tutorial), nullptr);
            ASSERT_NE(scene.Find(hud), nullptr);
            const engine::Rect button = engine::WidgetRect(*scene.Find(hud));
            EXPECT_EQ(engine::WidgetRect(*scene.Find(tutorial)), button);
            const engine::Rect above = engine::WidgetRect(*scene.Find(pointer));
            // Screen y grows downwards, so the pointer's bottom edge may not pass the button's top
            // edge. A pointer at y 700 with height 90 ends at 790 and clears a button that starts
            // at 800.
            EXPECT_LE(above.y + above.h, button.y) << "the pointer points down at the button";
            EXPECT_NEAR(above.x + above.w / 2, button.x + button.w / 2, 1) << "from above it";
        }
    }
    // This is the scene from the last layout of the loop. The trigger is compared by identity, so
    // another object of the same kind would not do.
    auto& scene = test.Scene();
    auto* manual = scene.FindComponent<game::UserManualBehaviour>(true);
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(manual->manualTrigger.Get(), scene.Find("Course/TutorialTrigger"))
        << "the level's trigger is the one the panel switches off";
}

} // namespace
