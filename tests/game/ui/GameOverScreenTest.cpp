// The game-over screen as the game ships it (templates/ui/gameover.json): what a death shows,
// what continues cost, and where new game and main menu lead.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/ui/GameOverController.h"
#include "game/ui/GameOverMenuBehaviour.h"
#include "tests/game/ui/ScreensScene.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using screens_test::StoredRecord;

// Loads the screen into a bare scene and drives it through the buttons' own callbacks. A test
// calls Enter, then Die to open the screen, then Tap, and reads the result from object states,
// label texts, the live and stored heart counts and resNum, the number of continues paid so far.
// The three pointers belong to the scene Enter loaded last and are fetched again on each call, so
// a test must not keep copies of them across an Enter.
class GameOverScreen : public ::testing::Test {
protected:
    testing_support::TestEngine test;
    game::GameController* controller = nullptr;
    game::GameOverController* over = nullptr;
    game::GameOverMenuBehaviour* menu = nullptr;

    void Enter(StoredRecord record) {
        // A load the previous case asked for is dropped: each case starts in a fresh scene.
        engine::SceneManager::UnloadAll();
        screens_test::Seed(test.Engine().Prefs(), record);
        test.LoadScene(screens_test::SceneWith(R"({"template": "templates/ui/gameover.json"})"),
                       "GrassRoad", 5);
        test.Frames(1);
        controller = test.Scene().FindComponent<game::GameController>(true);
        over = test.Scene().FindComponent<game::GameOverController>(true);
        menu = test.Scene().FindComponent<game::GameOverMenuBehaviour>(true);
        // A failed ASSERT leaves just this function, not the test that called it, so the test
        // would go on with a null pointer.
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(over, nullptr);
        ASSERT_NE(menu, nullptr);
    }

    // Paths are relative to GameOver/Menu, so the menu's root itself cannot be reached through
    // here; tests that need it search the scene directly.
    engine::SceneObject& At(const std::string& path) {
        return testing_support::Found(test.Scene().Find("GameOver/Menu/" + path), path);
    }
    // Shown needs the object and its parents to be active, while On looks at the object's own
    // switch. The difference matters for parts of a closed confirmation, which can be On without
    // being Shown.
    bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
    bool On(const std::string& path) { return At(path).ActiveSelf(); }
    std::string Text(const std::string& path) {
        return testing_support::Found(At(path).GetComponent<engine::TextLabel>(), "TextLabel")
            .GetText();
    }

    // A player's tap: only a button that can be seen can be pressed.
    void Tap(const std::string& path) {
        engine::SceneObject& object = At(path);
        ASSERT_TRUE(object.ActiveInHierarchy()) << path << " is not on screen";
        // The callbacks run directly, without pointer input or layout, so this does not tell
        // whether another widget covers the button.
        engine::InvokeAll(
            testing_support::Found(object.GetComponent<engine::Button>(), "Button").onClick);
    }

    // The runner died: the screen opens and a frame passes.
    void Die(int distance = 42, int coins = 5) {
        over->Show(distance, coins);
        // The screen adjusts itself to the hearts in its frame update, so its state is read after
        // one frame has passed.
        test.Frames(1);
    }

    // The controller's live count and the saved one are read separately, so a test can tell a
    // heart that was taken from one that was also stored.
    int Hearts() { return controller->GetNumberOfHealths(); }
    int StoredHearts() { return test.Engine().Prefs().GetInt("numberOfHealths"); }
    bool HeartTriggered() {
        return testing_support::Found(At("Panel/Heart").GetComponent<engine::Animator>(),
                                      "Animator")
            .GetBool("isTriggered");
    }
};

TEST_F(GameOverScreen, HiddenUntilTheFirstDeath) {
    Enter({.hearts = 3});
    EXPECT_FALSE(
        testing_support::Found(test.Scene().Find("GameOver/Menu"), "GameOver/Menu").ActiveSelf());
    EXPECT_EQ(over->resNum, 0);
}

TEST_F(GameOverScreen, FirstDeathWithNoHeartOffersOnlyNewGameAndMainMenu) {
    Enter({.hearts = 0});
    Die(137, 9);
    EXPECT_TRUE(
        testing_support::Found(test.Scene().Find("GameOver/Menu"), "GameOver/Menu").ActiveSelf());
    EXPECT_TRUE(Shown("Panel/Content"));
    EXPECT_FALSE(Shown("Panel/Content/Continue"));
    EXPECT_TRUE(Shown("Panel/Content/NewGame"));
    EXPECT_TRUE(Shown("Panel/Content/MainMenu"));
    EXPECT_FALSE(Shown("Confirm"));
    // The price is written even though the confirmation stays closed: it is the number of
    // continues already paid plus one.
    EXPECT_EQ(Text("Confirm/Price"), "1");
    EXPECT_EQ(Text("Panel/DistanceValue"), "137M");
    EXPECT_EQ(Text("Panel/CoinsValue"), "9");
    EXPECT_EQ(Text("Panel/HeartCount"), "0");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "showing the screen leaves the time scale";
}

// With one heart the confirmation comes up at once; paying it leaves none, so the next death
// only offers the way out. Road and level runs pay the same.
TEST_F(GameOverScreen, FirstDeathWithOneHeartContinuesOnceInEitherRunMode) {
    // Enter loads a new scene for each mode, which puts the continue count and the price back to
    // their start.
    for (int mode : {0, 1}) {
        SCOPED_TRACE("run mode " + std::to_string(mode));
        Enter({.hearts = 1, .roadType = mode});
        Die();
        EXPECT_TRUE(Shown("Confirm"));
        // A confirmation that opens by itself replaces the buttons. On is used here because the
        // content's own switch has to be off.
        EXPECT_FALSE(On("Panel/Content"));
        EXPECT_TRUE(Shown("Confirm/Use"));
        EXPECT_FALSE(Shown("Confirm/Buy"));
        EXPECT_EQ(Text("Confirm/Price"), "1");

        Tap("Confirm/Ok");
        EXPECT_EQ(Hearts(), 0);
        EXPECT_EQ(StoredHearts(), 0);
        EXPECT_EQ(over->resNum, 1);
        EXPECT_FALSE(testing_support::Found(test.Scene().Find("GameOver/Menu"), "GameOver/Menu")
                         .ActiveSelf())
            << "the screen closes";
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

        test.Frames(30);
        Die();
        // The one heart is spent, so a second continue, now priced at 2, cannot be offered.
        EXPECT_FALSE(Shown("Panel/Content/Continue"));
        EXPECT_TRUE(Shown("Panel/Content"));
        EXPECT_FALSE(Shown("Confirm"));
        EXPECT_EQ(Text("Confirm/Price"), "2");
        EXPECT_EQ(Text("Panel/HeartCount"), "0");
    }
}

TEST_F(GameOverScreen, ThreeContinuesCostOneTwoAndThreeHeartsAndThereIsNoFourth) {
    Enter({.hearts = 10, .roadType = 1});
    // Continue n costs n hearts: 10 - 1 = 9, 9 - 2 = 7, 7 - 3 = 4.
    const int heartsAfter[] = {9, 7, 4};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("continue " + std::to_string(i + 1));
        Die();
        ASSERT_TRUE(Shown("Confirm/Use"));
        EXPECT_EQ(Text("Confirm/Price"), std::to_string(i + 1));
        Tap("Confirm/Ok");
        EXPECT_EQ(Hearts(), heartsAfter[i]);
        EXPECT_EQ(StoredHearts(), heartsAfter[i]) << "every heart is saved as it is taken";
        EXPECT_EQ(over->resNum, i + 1);
        test.Frames(10);
    }
    // The four hearts left would cover a price of 4, so what refuses this continue is the limit of
    // three and not a lack of hearts.
    Die();
    EXPECT_FALSE(Shown("Panel/Content/Continue")) << "no fourth continue, although 4 hearts remain";
    EXPECT_FALSE(Shown("Confirm"));
    EXPECT_EQ(Hearts(), 4);

    // Even a confirm reached by other means does not charge for a fourth continue.
    menu->UseHeartOkOnClick();
    EXPECT_EQ(Hearts(), 4);
    EXPECT_EQ(over->resNum, 3);
}

TEST_F(GameOverScreen, ClosingTheConfirmationAndContinuingAgainShowsTheSamePrice) {
    Enter({.hearts = 5});
    Die();
    // Closing brings the buttons back and leaves the price at 1, since the price rises with a paid
    // continue and not with each opening.
    Tap("Confirm/Close");
    EXPECT_FALSE(Shown("Confirm"));
    EXPECT_TRUE(Shown("Panel/Content/Continue"));
    test.Frames(1);

    Tap("Panel/Content/Continue");
    test.Frames(1);
    EXPECT_TRUE(Shown("Confirm"));
    // Opened from the button, the confirmation lies over the content. This differs from the one
    // that comes up on its own at death, which switches the content off.
    EXPECT_TRUE(Shown("Panel/Content")) << "the buttons stay beneath the confirmation";
    EXPECT_TRUE(Shown("Confirm/Use"));
    EXPECT_EQ(Text("Confirm/Price"), "1");
    EXPECT_EQ(Hearts(), 5) << "opening the confirmation pays nothing";
}

// Hearts that run short while the confirmation is up (spent elsewhere) switch it to the buying
// content; the confirmation that came up on its own gives way to the buttons.
TEST_F(GameOverScreen, ConfirmationFollowsTheHeartsEveryFrame) {
    Enter({.hearts = 1});
    Die();
    ASSERT_TRUE(Shown("Confirm/Use"));
    // Takes the last heart without going through the screen. The screen finds out in its next
    // frame, when the price of 1 can no longer be paid.
    controller->PlayerDecreaseHealth();
    test.Frames(1);
    EXPECT_FALSE(Shown("Confirm"));
    EXPECT_TRUE(Shown("Panel/Content"));
    // The confirmation has already switched to its buying part while closed, so just the parts'
    // own switches can show it; Shown would be false for both.
    EXPECT_TRUE(On("Confirm/Buy"));
    EXPECT_FALSE(On("Confirm/Use"));

    // Opened over the buttons, it stays and shows the buying content.
    Tap("Panel/Content/Continue");
    test.Frames(1);
    EXPECT_TRUE(Shown("Confirm"));
    EXPECT_TRUE(Shown("Confirm/Buy"));
    EXPECT_FALSE(Shown("Confirm/Use"));
}

TEST_F(GameOverScreen, ConfirmWithoutTheHeartsPaysNothingAndPlaysTheHeartOnlyInALevel) {
    struct Case {
        int roadType;
        bool heartPlays;
    };
    // The heart goes after the confirmation has opened, so Ok is pressed with 0 hearts against a
    // price of 1. Both modes refuse the payment, but just the level run plays the heart animation.
    for (Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE("run mode " + std::to_string(c.roadType));
        Enter({.hearts = 1, .roadType = c.roadType});
        Die();
        controller->PlayerDecreaseHealth();
        test.Frames(1); // the confirmation gives way to the buttons
        Tap("Panel/Content/Continue");
        test.Frames(1);
        ASSERT_TRUE(Shown("Confirm/Buy"));
        Tap("Confirm/Ok");
        EXPECT_EQ(Hearts(), 0);
        // A refused payment must not count as a continue, or the next price would rise without
        // anything having been paid.
        EXPECT_EQ(over->resNum, 0);
        EXPECT_TRUE(Shown("Confirm")) << "the screen stays as it is";
        EXPECT_EQ(HeartTriggered(), c.heartPlays);
    }
}

TEST_F(GameOverScreen, NewGameReloadsTheSceneAndCostsAHeartOnlyInALevel) {
    struct Case {
        const char* name;
        int roadType;
        int hearts;
        int heartsAfter;
        bool reloads;
    };
    // A road run restarts for free. A level run pays one heart, and with none left it is refused:
    // no load is asked for, the screen stays open and the heart plays.
    const Case cases[] = {
        {"road run with hearts", 0, 2, 2, true},
        {"road run without hearts", 0, 0, 0, true},
        {"level run with hearts", 1, 2, 1, true},
        {"level run without hearts", 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter({.hearts = c.hearts, .roadType = c.roadType});
        Die();
        // With hearts in hand the confirmation comes up at death and switches the buttons off, so
        // it has to be closed before NewGame can be tapped. Without hearts it does not open.
        if (Shown("Confirm")) Tap("Confirm/Close");
        Tap("Panel/Content/NewGame");
        EXPECT_EQ(Hearts(), c.heartsAfter);
        EXPECT_EQ(StoredHearts(), c.heartsAfter);
        // No frame runs after the tap, so the load is still waiting and the old scene can be
        // examined. The next Enter drops that load.
        EXPECT_EQ(engine::SceneManager::LoadPending(), c.reloads);
        EXPECT_EQ(testing_support::Found(test.Scene().Find("GameOver/Menu"), "GameOver/Menu")
                      .ActiveSelf(),
                  !c.reloads);
        EXPECT_EQ(HeartTriggered(), !c.reloads);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    }
}

TEST_F(GameOverScreen, TheHeartAnimationLastsOneSecondOfGameTime) {
    // A level run without hearts has its new game refused, which is what starts the animation.
    Enter({.hearts = 0, .roadType = 1});
    Die();
    Tap("Panel/Content/NewGame");
    EXPECT_TRUE(HeartTriggered());
    // 0.9 and then 0.9 + 0.2 = 1.1 seconds fall on either side of the one-second end, with a tenth
    // to spare for frame rounding.
    test.Seconds(0.9f);
    EXPECT_TRUE(HeartTriggered());
    test.Seconds(0.2f);
    EXPECT_FALSE(HeartTriggered());
    EXPECT_TRUE(Shown("Panel/Content")) << "the screen stays; the main menu is still there";
}

TEST_F(GameOverScreen, MainMenuLeavesHeartsAndTicketAloneAndMarksTheWayBack) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE("run mode " + std::to_string(mode));
        Enter({.hearts = 2, .roadType = mode});
        // Given known values after Enter, so that the checks below show what the tap itself did:
        // Ticket has to stay 1, and ProbQuit has to go from 0 to 1. Without the reset, the mark
        // left by the first mode could pass for one set in the second.
        test.Engine().Prefs().SetInt("Ticket", 1);
        test.Engine().Prefs().SetInt("ProbQuit", 0);
        Die();
        Tap("Confirm/Close");
        Tap("Panel/Content/MainMenu");
        EXPECT_EQ(StoredHearts(), 2);
        EXPECT_EQ(test.Engine().Prefs().GetInt("Ticket"), 1);
        // The page menu reads this mark when it opens and, after a level run, starts on its last
        // page.
        EXPECT_EQ(test.Engine().Prefs().GetInt("ProbQuit"), 1);
        EXPECT_TRUE(
            testing_support::Found(test.Scene().Find("Game/Loading"), "Game/Loading").ActiveSelf())
            << "the loading panel covers";
        EXPECT_FALSE(testing_support::Found(test.Scene().Find("GameOver/Menu"), "GameOver/Menu")
                         .ActiveSelf());
        EXPECT_TRUE(engine::SceneManager::LoadPending());
    }
}

// A screen put together with parts missing (no labels, no confirmation, no heart count) is
// refused when its scene loads, naming the component and the first part it lacks, so it is
// mended before anyone dies on it.
TEST(GameOverScreenParts, MissingPartsAreNamedWhenTheSceneLoads) {
    // The object is the JSON of a single incomplete component, and the error is the text its
    // message must contain. The first case does supply gameOverMenu, so the next part it lacks is
    // the one named.
    struct Case {
        const char* object;
        const char* error;
    };
    const Case cases[] = {
        {R"({"name": "Over", "components": [
             {"type": "GameOverController", "gameOverMenu": "Over"}]})",
         "GameOverController needs \"necroPayment\""},
        {R"({"name": "Menu", "components": [{"type": "GameOverMenuBehaviour"}]})",
         "GameOverMenuBehaviour needs \"ConfirmMenu\""},
    };
    testing_support::TestEngine test;
    for (const Case& c : cases) {
        // The builder reports failure through its result: the scene is null and the error holds
        // the reason, so one engine serves both cases without a scene being loaded.
        auto result = engine::BuildSceneFromText(screens_test::SceneWith(c.object), "over.json",
                                                 "GrassRoad", 5);
        EXPECT_EQ(result.scene, nullptr);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        // A find at position 0 means the message begins with the file name and the path of the
        // object at fault.
        EXPECT_EQ(result.error.rfind("over.json: /objects/", 0), 0u) << result.error;
    }
}

} // namespace
