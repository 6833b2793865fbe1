// Starting a level from the level menu: the category gate, the ticket and the heart, and the
// level buttons opening up to the stored "levelAT".
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputState.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/ui/LeveLSaves.h"
#include "game/ui/LevelManager.h"
#include "game/ui/RoadSelecMenuBehaviour.h"
#include "tests/game/economy/MenuScene.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// Level buttons with their locks; the last button and lock start open, as a scene may set.
std::string LevelButtons(int count) {
    // The three strings grow in step: buttons collects the JSON objects, while list and locks
    // collect the paths handed to LeveLSaves. Entry i of one array must stay paired with entry i
    // of the other, or a level would switch another level's lock.
    std::string buttons, list, locks;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        // With a count of 6, Lock0 to Lock4 are written active and Lock5 inactive, so a test can
        // tell a last button that was left alone from one that was locked.
        const bool last = i == count - 1;
        // The comma goes before each entry but the first, which keeps the joined arrays valid JSON
        // without a trailing comma.
        if (i) buttons += ",", list += ",", locks += ",";
        buttons += R"({"name": "Level)" + n +
                   R"(", "components": [{"type": "RectTransform"}, {"type": "Button"}],
             "children": [{"name": "Best", "active": false, "components": [{"type": "RectTransform"}],
               "children": [{"name": "Fill", "components": [{"type": "RectTransform"},
                 {"type": "UiImage", "fillHorizontal": true}]}]}]},
            {"name": "Lock)" +
                   n + R"(", "active": )" + (last ? "false" : "true") +
                   R"(, "components": [{"type": "RectTransform"}, {"type": "UiImage"},
              {"type": "Animator", "controller": "animations/lock.json"}],
             "children": [{"name": "Shine", "components": [{"type": "RectTransform"},
               {"type": "UiImage"}, {"type": "Animator", "controller": "animations/lock.json"}]}]})";
        list += "\"Canvas/Levels/Level" + n + "\"";
        locks += "\"Canvas/Levels/Lock" + n + "\"";
    }
    // The paths begin at Canvas, so this object has to be placed directly under the scene's Canvas
    // for them to resolve.
    return R"({"name": "Levels", "components": [{"type": "RectTransform"},
        {"type": "LeveLSaves", "buttons": [)" +
           list + R"(], "locks": [)" + locks + R"(]}], "children": [)" + buttons + "]}";
}

// Tests store their progress keys first, call Enter to load the menu over them, then press or look
// up objects. A key such as "levelAT" has to be stored before Enter, since the buttons are set up
// while the menu starts.
class LevelGate : public ::testing::Test {
protected:
    testing_support::TestEngine test;

    void SetUp() override {
        // A build with levels 1 to 24 at build indices 1 to 24, then the menu and the roads.
        std::vector<engine::SceneEntry> build{{"Splash", "scenes/Splash.json"}};
        // The splash takes index 0, so a level's number is also its build index. All 24 entries
        // share one scene file, as only the index matters here.
        for (int i = 1; i <= 24; ++i)
            build.push_back({"Level" + std::to_string(i), "scenes/Level1.json"});
        // These follow the 24 levels, which puts RoadSelect at index 25, the index Enter gives the
        // scene it loads.
        for (const char* name :
             {"RoadSelect", "GrassRoad", "DesertRoad", "IcedRoad", "AsphaltRoad"})
            build.push_back({name, std::string("scenes/") + name + ".json"});
        engine::SceneManager::SetBuildList(build);
    }
    // Opens the menu afresh over the given stored state. The old scene goes first, then the store
    // is written, then the scene is loaded, so its components start on the new values. Ticket and
    // RoadType are written after Seed so that these values are the ones that stand.
    void Enter(menu_test::Stored stored, int ticket, int buttons = 6) {
        engine::SceneManager::UnloadAll();
        menu_test::Seed(prefs(), stored);
        prefs().SetInt("Ticket", ticket);
        // Zero is the mark of no level started: a start writes 1, so a refused start can be told
        // by the 0 left here.
        prefs().SetInt("RoadType", 0);
        test.LoadScene(menu_test::MenuScene(LevelButtons(buttons)), "RoadSelect", 25);
        // One frame lets the components start; before it the buttons and locks still have their
        // scene state.
        test.Frames(1);
    }
    engine::PrefStore& prefs() { return test.Engine().Prefs(); }
    engine::SceneObject& At(const std::string& path) {
        return testing_support::Found(test.Scene().Find("Canvas/" + path), path);
    }
    game::LevelManager& gate() {
        return testing_support::Found(At("Menu").GetComponent<game::LevelManager>(),
                                      "game::LevelManager");
    }
    // Indices count buttons from 0 while levels count from 1, so button i belongs to level i + 1.
    bool Pressable(int i) {
        return At("Levels/Level" + std::to_string(i))
            .GetComponent<engine::Button>()
            ->IsInteractable();
    }
    // Tells whether the lock object is switched on, which is not the opposite of Pressable: a lock
    // playing its opening is shown over a button that can already be pressed.
    bool Locked(int i) { return At("Levels/Lock" + std::to_string(i)).ActiveSelf(); }
};

// Fixes the order of the checks: the category gate refuses before anything is paid, then a ticket
// is spent, and a heart only when there is no ticket.
TEST_F(LevelGate, ALevelStartsOnlyPastTheCategoryGateAndWithATicketOrAHeart) {
    struct Case {
        const char* name;
        bool asphalt;
        int hearts;
        int ticket;
        const char* popUp; // null: the level starts
        int heartsAfter;
        int ticketAfter;
    };
    // With a ticket and 5 hearts the ticket drops from 1 to 0 and the hearts stay at 5; without
    // the ticket the hearts drop from 5 to 4. Behind the closed gate both keep their values.
    for (Case c : {Case{"grass alone", false, 5, 1, "NotYet", 5, 1},
                   Case{"ticket, no heart", true, 0, 1, nullptr, 0, 0},
                   Case{"no ticket, no heart", true, 0, 0, "Heartless", 0, 0},
                   Case{"no ticket, five hearts", true, 5, 0, nullptr, 4, 0},
                   Case{"ticket and hearts", true, 5, 1, nullptr, 5, 0}}) {
        SCOPED_TRACE(c.name);
        Enter({.hearts = c.hearts, .asphaltOpen = c.asphalt}, c.ticket);
        gate().LevelGo(2);
        EXPECT_EQ(prefs().GetInt("numberOfHealths"), c.heartsAfter);
        EXPECT_EQ(prefs().GetInt("Ticket"), c.ticketAfter);
        // The null test comes first, so no std::string is built from a null popUp when the level
        // starts.
        EXPECT_EQ(At("NotYet").ActiveSelf(), c.popUp && std::string(c.popUp) == "NotYet");
        EXPECT_EQ(At("Heartless").ActiveSelf(), c.popUp && std::string(c.popUp) == "Heartless");
        // LevelGo only asks for the load. The menu is still the active scene here, which is why
        // its pop-ups and its loading screen can still be looked up.
        EXPECT_EQ(engine::SceneManager::LoadPending(), c.popUp == nullptr);
        EXPECT_EQ(
            testing_support::Found(test.Scene().Find("Game/Loading"), "Game/Loading").ActiveSelf(),
            c.popUp == nullptr);
        EXPECT_EQ(prefs().GetInt("RoadType"), c.popUp ? 0 : 1);
        // One ClosePopUp has to close either pop-up, so both refusals go through the same call.
        if (c.popUp) {
            gate().ClosePopUp();
            EXPECT_FALSE(At(c.popUp).ActiveSelf());
            continue;
        }
        // The pending load is carried out in the next frame; only then does the active build index
        // become 2.
        test.Frames(1);
        EXPECT_EQ(engine::SceneManager::ActiveSceneBuildIndex(), 2);
    }
}

// Practice skips the payment but not the category gate: with 0 hearts and no ticket the level
// starts, while with only grass open it is refused although hearts and a ticket are there.
TEST_F(LevelGate, APracticeStartTakesNeitherTicketNorHeart) {
    struct Case {
        const char* name;
        bool asphalt;
        int hearts;
        int ticket;
        bool starts;
    };
    for (Case c :
         {Case{"no ticket, no heart", true, 0, 0, true},
          Case{"ticket and hearts", true, 5, 1, true}, Case{"grass alone", false, 5, 1, false}}) {
        SCOPED_TRACE(c.name);
        Enter({.hearts = c.hearts, .asphaltOpen = c.asphalt}, c.ticket);
        // Set after the menu has started, so LevelGo has to read the key when pressed and not rely
        // on a value from the start.
        prefs().SetInt("practiceOn", 1);
        gate().LevelGo(2);
        EXPECT_EQ(prefs().GetInt("numberOfHealths"), c.hearts);
        EXPECT_EQ(prefs().GetInt("Ticket"), c.ticket);
        EXPECT_FALSE(At("Heartless").ActiveSelf());
        EXPECT_EQ(At("NotYet").ActiveSelf(), !c.starts);
        EXPECT_EQ(engine::SceneManager::LoadPending(), c.starts);
        EXPECT_EQ(prefs().GetInt("RoadType"), c.starts ? 1 : 0);
        // Removed so that the next case enters the menu with no practice start stored.
        prefs().DeleteKey("practiceOn");
    }
}

TEST_F(LevelGate, ALevelButtonShowsItsBestTryOnceTried) {
    struct Case {
        int level;
        int attempts; // -1: never stored
        int best;
        bool shown;
        float fill;
    };
    // Opens all six levels in the table, so a hidden best comes from the missing tries and not
    // from a closed level.
    prefs().SetInt("levelAT", 6);
    // The fill is the stored best over 100, held to 1: 40 gives 0.4, and 500 would give 5 but
    // shows 1. Level 5 has a best of 50 yet stays hidden, as the count of tries decides.
    const Case cases[] = {{1, -1, -1, false, 0}, {2, 3, 40, true, 0.4f}, {3, 1, 0, true, 0},
                          {4, 2, 100, true, 1},  {5, 0, 50, false, 0}, // a count of 0: not tried
                          {6, 1, 500, true, 1}}; // a damaged best reads as the whole way
    // A value of -1 leaves the key out altogether, which is a different case from a stored 0.
    for (const Case& c : cases) {
        if (c.attempts >= 0) prefs().SetInt("levelTries" + std::to_string(c.level), c.attempts);
        if (c.best >= 0) prefs().SetInt("levelBest" + std::to_string(c.level), c.best);
    }
    Enter({}, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const std::string button = "Levels/Level" + std::to_string(c.level - 1);
        EXPECT_EQ(At(button + "/Best").ActiveSelf(), c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(At(button + "/Best/Fill").GetComponent<engine::UiImage>()->Fill(),
                            c.fill);
        }
    }
}

// The grass road moves "fTime" from 0 to 1 and leaves a 2 alone, so the first-run events cannot be
// started over. The asphalt road leaves the 0 as it is.
TEST_F(LevelGate, OnlyTheGrassRoadMarksTheFirstStart) {
    struct Case {
        void (game::RoadSelecMenuBehaviour::*press)();
        int before;
        int after;
    };
    for (Case c : {Case{&game::RoadSelecMenuBehaviour::GrassRoadOnSelect, 0, 1},
                   Case{&game::RoadSelecMenuBehaviour::GrassRoadOnSelect, 2, 2},
                   Case{&game::RoadSelecMenuBehaviour::AsphaltRoadOnSelect, 0, 0}}) {
        Enter({.asphaltOpen = true}, 0);
        // Written after the menu has started, so a change seen below comes from the press itself.
        prefs().SetInt("fTime", c.before);
        (testing_support::Found(At("Menu").GetComponent<game::RoadSelecMenuBehaviour>(),
                                "RoadSelecMenuBehaviour").*
         c.press)();
        EXPECT_EQ(prefs().GetInt("fTime"), c.after);
        // Choosing a road leaves RoadType at 0, where a level start would have written 1.
        EXPECT_EQ(prefs().GetInt("RoadType"), 0);
        EXPECT_TRUE(engine::SceneManager::LoadPending());
    }
}

TEST_F(LevelGate, HoldingTheBackKeyKeepsTheCloseTheGamePanelShown) {
    Enter({}, 0);
    engine::SceneObject& panel = At("CloseApp");
    // This sets a held state, not a single press, so each following frame sees the key down until
    // it is released.
    test.Engine().Input().SetBackHeld(true);
    test.Frames(1);
    EXPECT_TRUE(panel.ActiveSelf());
    for (int frame = 0; frame < 3; ++frame) {
        panel.SetActive(false); // the panel's own button closes it while the key is still down
        test.Frames(1);
        EXPECT_TRUE(panel.ActiveSelf()) << "shown again in held frame " << frame;
    }
    // No frame runs between the release and the closing, so the closed panel first meets a frame
    // with the key already up.
    test.Engine().Input().SetBackHeld(false);
    panel.SetActive(false);
    test.Frames(2);
    EXPECT_FALSE(panel.ActiveSelf()) << "the menu never hides or reopens it by itself";
}

TEST_F(LevelGate, TheLevelButtonsOpenUpToTheStoredLevel) {
    // The line is logged while the menu starts, so the capture has to begin before Enter.
    engine::Log::StartCapture();
    prefs().SetInt("levelAT", 3);
    Enter({}, 0);
    const auto lines = engine::Log::StopCapture();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "levelAT= 3"), lines.end());
    // A stored 3 means levels 1 to 3, which are buttons 0 to 2; buttons 3 and 4 are the first
    // closed ones.
    for (int i : {0, 1, 2}) {
        EXPECT_TRUE(Pressable(i)) << i;
        EXPECT_FALSE(Locked(i)) << i;
    }
    for (int i : {3, 4}) {
        EXPECT_FALSE(Pressable(i)) << i;
        EXPECT_TRUE(Locked(i)) << i;
    }
    EXPECT_TRUE(Pressable(5)) << "the last button keeps its scene state";
    EXPECT_FALSE(Locked(5));
}

// A missing key counts as level 1: button 0 opens and button 1 stays locked.
TEST_F(LevelGate, AMissingLevelAtOpensTheFirstButtonOnly) {
    prefs().DeleteKey("levelAT");
    Enter({}, 0);
    EXPECT_TRUE(Pressable(0));
    EXPECT_FALSE(Pressable(1));
    EXPECT_TRUE(Locked(1));
}

// With "isPassed" at 1 the newest level, 4, gets its lock back for the animation, on Lock3 and on
// its Shine child alike. The flag is cleared on the way, so a second visit with the same "levelAT"
// shows no lock.
TEST_F(LevelGate, ANewlyOpenedLockPlaysItsOpeningOnce) {
    prefs().SetInt("levelAT", 4);
    prefs().SetInt("isPassed", 1);
    Enter({}, 0);
    EXPECT_TRUE(Pressable(3));
    EXPECT_TRUE(Locked(3)) << "shown again to open";
    EXPECT_TRUE(
        testing_support::Found(At("Levels/Lock3").GetComponent<engine::Animator>(), "Animator")
            .GetBool("isTriggered"));
    EXPECT_TRUE(testing_support::Found(At("Levels/Lock3/Shine").GetComponent<engine::Animator>(),
                                       "Animator")
                    .GetBool("isTriggered"));
    EXPECT_EQ(prefs().GetInt("isPassed"), 0);
    Enter({}, 0);
    EXPECT_FALSE(Locked(3)) << "the next visit shows it open";
}

// Level 30 has no lock among six to animate, yet the flag must still be cleared, or it would wait
// for a later visit.
TEST_F(LevelGate, ALevelAtBeyondTheButtonsOpensThemAll) {
    prefs().SetInt("levelAT", 30);
    prefs().SetInt("isPassed", 1);
    Enter({}, 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Pressable(i) && !Locked(i)) << i;
    EXPECT_EQ(prefs().GetInt("isPassed"), 0);
}

TEST_F(LevelGate, ALevelNotInTheBuildStaysLockedAndNeverLoads) {
    // Replaces the list from SetUp: only levels 1 and 2 exist, and index 3, which would be level
    // 3, now belongs to the menu.
    engine::SceneManager::SetBuildList({{"Splash", "scenes/Splash.json"},
                                        {"Level1", "scenes/Level1.json"},
                                        {"Level2", "scenes/Level2.json"},
                                        {"RoadSelect", "scenes/RoadSelect.json"}});
    prefs().SetInt("levelAT", 6);
    Enter({.hearts = 5, .asphaltOpen = true}, 0);
    // "levelAT" 6 alone would open all six buttons; the build cuts that to buttons 0 and 1.
    EXPECT_TRUE(Pressable(1));
    EXPECT_FALSE(Pressable(2));
    EXPECT_TRUE(Locked(2));
    EXPECT_FALSE(Pressable(5)) << "not even the last one";
    gate().LevelGo(3); // build index 3 is the menu here
    EXPECT_FALSE(engine::SceneManager::LoadPending());
    // The refusal comes before the payment, so no heart is lost on a level that cannot load.
    EXPECT_EQ(prefs().GetInt("numberOfHealths"), 5);
}

} // namespace
