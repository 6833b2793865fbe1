// The road menu's first-run events: the welcome explanation and the graduation.
#include "game/ui/MasterPopUp.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GameController.h"
#include "tests/game/ui/ScreensScene.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// The manager and the objects it switches, each starting as the menu ships them.
constexpr const char* kPopUps = R"({"name": "PopUps",
    "components": [{"type": "MasterPopUp", "emergymanager": "Timer", "oclock": "Clock",
        "heartAnim": "HeartAnim", "lineAnim": "LineAnim", "bigExp": "Big",
        "popUpGraduate": "Graduate", "popUpAdver": "Adver", "popUpReward": "Reward",
        "popUpRewTimer": "RewTimer", "eventSystem": "Events"}]},
    {"name": "Timer"}, {"name": "Clock"},
    {"name": "HeartAnim", "active": false}, {"name": "LineAnim", "active": false},
    {"name": "Big", "active": false}, {"name": "Graduate", "active": false},
    {"name": "Adver", "active": false}, {"name": "Reward", "active": false},
    {"name": "RewTimer", "active": false},
    {"name": "Events", "components": [{"type": "EventSystem"}]})";

// Open stands for entering the menu: it may be called several times in one test, and the store
// carries over what it does not overwrite, such as "healthsOwed".
class MasterPopUpTest : public ::testing::Test {
protected:
    testing_support::TestEngine test;
    game::MasterPopUp* popUps = nullptr;
    game::GameController* controller = nullptr;

    void Open(int fTime, int notGraduated, int hearts = 3) {
        engine::SceneManager::UnloadAll();
        auto& prefs = test.Engine().Prefs();
        // Seed comes first so that the two first-run keys written after it are the ones the menu
        // starts with.
        screens_test::Seed(prefs, {.hearts = hearts});
        prefs.SetInt("fTime", fTime);
        prefs.SetInt("notGraduated", notGraduated);
        test.LoadScene(screens_test::SceneWith(kPopUps), "RoadSelect", 1);
        // Both pointers belong to the scene just loaded. The unloading at the top ends the life of
        // the former ones, so they are looked up anew at each Open.
        popUps = test.Scene().FindComponent<game::MasterPopUp>(true);
        controller = test.Scene().FindComponent<game::GameController>(true);
        test.Frames(1);
    }
    bool Active(const char* name) {
        return testing_support::Found(test.Scene().Find(name), name).ActiveSelf();
    }
    int Stored(const char* key) { return test.Engine().Prefs().GetInt(key); }
};

// "fTime" drives the welcome: 1 means it is due, and it moves to 2 as soon as the menu starts,
// while the panel itself waits one second.
TEST_F(MasterPopUpTest, WelcomeComesOnceASecondAfterTheGrassRoadWasEntered) {
    Open(1, 0);
    // Written at once, so leaving within the second loses the welcome for good.
    EXPECT_EQ(Stored("fTime"), 2);
    EXPECT_FALSE(Active("Events")) << "touches are blocked while the welcome is due";
    EXPECT_FALSE(Active("Big"));
    // The two waits bracket the one-second mark: 0.95 s is just short of it and 1.05 s just past
    // it, leaving room for the frame step.
    test.Seconds(0.95f);
    EXPECT_FALSE(Active("Big"));
    EXPECT_FALSE(Active("Events"));
    test.Seconds(0.1f);
    EXPECT_TRUE(Active("Big"));
    EXPECT_TRUE(Active("Events"));
    popUps->CloseBig();
    EXPECT_FALSE(Active("Big"));

    // With 0 the grass road was not entered yet and with 2 the welcome has been used; both leave
    // the stored value and the touches alone.
    for (int fTime : {0, 2}) {
        SCOPED_TRACE(fTime);
        Open(fTime, 0);
        test.Seconds(2);
        EXPECT_FALSE(Active("Big"));
        EXPECT_TRUE(Active("Events"));
        EXPECT_EQ(Stored("fTime"), fTime);
    }
}

// "notGraduated" reads the other way round from its name: 0 hides the timer and 1 shows it.
TEST_F(MasterPopUpTest, HeartTimerIsHiddenUntilGraduation) {
    Open(0, 0);
    EXPECT_FALSE(Active("Timer"));
    EXPECT_FALSE(Active("Clock"));
    Open(0, 1);
    EXPECT_TRUE(Active("Timer"));
    EXPECT_TRUE(Active("Clock"));
}

// The whole sequence is followed frame by frame: the line animation, ten hearts half a second
// apart, then the graduation panel with touches given back.
TEST_F(MasterPopUpTest, GraduationGivesTenHeartsOneByOneWithTouchesBlocked) {
    Open(2, 0, 3);
    // No frame runs between this call and the checks below, so the flag and the debt must be
    // stored by the call itself. A game stopped right after it still keeps the hearts owed.
    popUps->GraduateCall();
    EXPECT_EQ(Stored("notGraduated"), 1) << "written before the first wait";
    EXPECT_EQ(Stored("healthsOwed"), 10) << "owed from the same frame";
    EXPECT_TRUE(Active("LineAnim"));
    EXPECT_FALSE(Active("Events"));

    // Hearts at 4.5, 5.0 ... 9.0 s, each saved as it is given.
    const double start = engine::Time::GameTime();
    std::vector<double> givenAt;
    int last = 3;
    // Reading the store each frame gives the time of each heart to within a step, and shows that
    // it was saved as it was given.
    while (engine::Time::GameTime() - start < 10) {
        test.Frames(1);
        const int hearts = Stored("numberOfHealths");
        // At most one heart may come in a frame; a jump of two would hide a time from givenAt.
        ASSERT_LE(hearts, last + 1);
        if (hearts > last) givenAt.push_back(engine::Time::GameTime() - start);
        last = hearts;
        // The last heart comes at 9.0 s, but touches stay blocked and the panel hidden until at
        // least 9.4 s. Both have changed by the end of the loop at 10 s.
        if (engine::Time::GameTime() - start < 9.4) {
            EXPECT_FALSE(Active("Events")) << "at " << engine::Time::GameTime() - start;
            EXPECT_FALSE(Active("Graduate"));
        }
        // Five hearts means two of the ten were given to the starting three, so the line animation
        // must have made way for the hearts by then.
        if (hearts == 5) {
            EXPECT_FALSE(Active("LineAnim"));
            EXPECT_TRUE(Active("HeartAnim"));
        }
    }
    ASSERT_EQ(givenAt.size(), 10u);
    // Heart i is due at 4.5 + 0.5 i seconds: the first at 4.5 and the last, i = 9, at 9.0. One and
    // a half steps of slack cover the frame it falls in.
    for (std::size_t i = 0; i < givenAt.size(); ++i)
        EXPECT_NEAR(givenAt[i], 4.5 + 0.5 * static_cast<double>(i), 1.5 * test.kStep) << i;
    EXPECT_EQ(controller->GetNumberOfHealths(), 13) << "no upper bound applies";
    EXPECT_FALSE(test.Engine().Prefs().HasKey("healthsOwed")) << "nothing left owed";
    EXPECT_TRUE(Active("Graduate"));
    EXPECT_TRUE(Active("Events"));
    EXPECT_TRUE(Active("Timer"));
    EXPECT_TRUE(Active("Clock"));
    EXPECT_FALSE(Active("HeartAnim"));

    // A second road bought: no graduation, no hearts.
    popUps->CloseGraduate();
    // "notGraduated" is already 1, so the call does nothing, and 13 hearts remain after a wait
    // long enough for a full sequence.
    popUps->GraduateCall();
    test.Seconds(10);
    EXPECT_EQ(Stored("numberOfHealths"), 13);
    EXPECT_FALSE(Active("LineAnim"));
    EXPECT_FALSE(Active("Graduate"));
    EXPECT_TRUE(Active("Events"));
}

// The road was paid for: the hearts not given before the menu was left (or the game stopped)
// come at the next start, without playing the graduation again.
TEST_F(MasterPopUpTest, GraduationCutShortIsNotReplayedButItsHeartsAreGivenAtTheNextStart) {
    Open(2, 0, 3);
    popUps->GraduateCall();
    // The wait ends between the second heart at 5.0 s and the third at 5.5 s, so 3 + 2 = 5 are
    // held and 10 - 2 = 8 are owed.
    test.Seconds(5.2f); // two hearts given
    EXPECT_EQ(Stored("numberOfHealths"), 5);
    EXPECT_EQ(Stored("healthsOwed"), 8);
    // The stored values are passed back in because Open writes these keys again. The debt is not
    // among its arguments and survives in the store: 5 + 8 = 13, paid in full by the first frame.
    Open(2, Stored("notGraduated"), Stored("numberOfHealths"));
    EXPECT_EQ(Stored("numberOfHealths"), 13);
    EXPECT_FALSE(test.Engine().Prefs().HasKey("healthsOwed"));
    EXPECT_FALSE(Active("LineAnim"));
    popUps->GraduateCall();
    test.Seconds(10);
    EXPECT_EQ(Stored("numberOfHealths"), 13);
    EXPECT_TRUE(Active("Timer"));
}

TEST_F(MasterPopUpTest, AdvertPopUpsOpenAndClose) {
    Open(2, 1);
    using Call = void (*)(game::MasterPopUp&);
    // The lambdas capture nothing, so they convert to plain function pointers and each pop-up can
    // name its own pair of calls.
    struct Case {
        const char* object;
        Call view;
        Call close;
    };
    const Case cases[] = {
        {"Adver", [](game::MasterPopUp& p) { p.ViewAdver(); },
         [](game::MasterPopUp& p) { p.CloseAdver(); }},
        {"Reward", [](game::MasterPopUp& p) { p.ViewReward(); },
         [](game::MasterPopUp& p) { p.CloseReward(); }},
        {"RewTimer", [](game::MasterPopUp& p) { p.ViewRewTimer(); },
         [](game::MasterPopUp& p) { p.CloseRewTimer(); }},
    };
    // Each pop-up is closed before the next opens, so no case leans on one left open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        c.view(*popUps);
        EXPECT_TRUE(Active(c.object));
        c.close(*popUps);
        EXPECT_FALSE(Active(c.object));
    }
}

} // namespace
