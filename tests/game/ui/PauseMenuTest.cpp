// The pause button and panel as the game ships them (templates/ui/pause.json).
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/GameController.h"
#include "tests/game/ui/PausePanelTest.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using screens_test::StoredRecord;

// Taps through the pause panel of a loaded run and checks the time scale, the stored values and
// the pending scene load after the taps. Tests that loop over cases call Enter for each one, so
// every case starts from a freshly seeded store and a new scene. PauseButton has to be tapped
// before any button inside the panel, since Tap insists that its target is active on screen.
class PauseMenu : public screens_test::PausePanelTest {
protected:
    void Enter(StoredRecord record) {
        engine::SceneManager::UnloadAll();
        // The time scale is shared by all scenes, so a case that stopped while paused would
        // otherwise leave the next one frozen.
        engine::Time::SetTimeScale(1);
        EnterRun(record);
    }
    int Stored(const char* key) { return test.Engine().Prefs().GetInt(key); }
};

TEST_F(PauseMenu, PausingFreezesGameTimeUntilTheRunResumes) {
    struct Case {
        const char* name;
        const char* resumeButton;
    };
    for (Case c : {Case{"continue", "Panel/Box/Continue"}, Case{"close", "Panel/Box/Close"}}) {
        SCOPED_TRACE(c.name);
        Enter({});
        EXPECT_FALSE(At("Panel").ActiveSelf());
        Tap("PauseButton");
        EXPECT_TRUE(At("Panel").ActiveSelf());
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        const double frozenAt = engine::Time::GameTime();
        test.Frames(30);
        EXPECT_EQ(engine::Time::GameTime(), frozenAt);

        Tap(c.resumeButton);
        EXPECT_FALSE(At("Panel").ActiveSelf());
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        // The clock moves only as frames run, so one must pass before it can exceed frozenAt.
        test.Frames(1);
        EXPECT_GT(engine::Time::GameTime(), frozenAt);
    }
}

TEST_F(PauseMenu, ExitLosesTheTicketOnlyInALevelRun) {
    struct Case {
        const char* name;
        int roadType;
        int ticketAfter;
    };
    for (Case c : {Case{"road run", 0, 1}, Case{"level run", 1, 0}}) {
        SCOPED_TRACE(c.name);
        Enter({.hearts = 2, .roadType = c.roadType});
        // Seed does not write these two keys, so each case sets them after Enter. Ticket then goes
        // from 1 to 0 in the level run and stays 1 in the road run, while ProbQuit goes from 0 to
        // 1 in both.
        test.Engine().Prefs().SetInt("Ticket", 1);
        test.Engine().Prefs().SetInt("ProbQuit", 0);
        Tap("PauseButton");
        Tap("Panel/Box/Exit");
        EXPECT_EQ(Stored("Ticket"), c.ticketAfter);
        EXPECT_EQ(Stored("ProbQuit"), 1);
        EXPECT_EQ(Stored("numberOfHealths"), 2);
        // No frame has run since the tap, so the load is still pending and the old scene can be
        // inspected.
        EXPECT_FALSE(At("Panel").ActiveSelf());
        EXPECT_TRUE(
            testing_support::Found(test.Scene().Find("Game/Loading"), "Game/Loading").ActiveSelf());
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_TRUE(engine::SceneManager::LoadPending());
    }
}

TEST_F(PauseMenu, RestartReloadsTheSceneAndKeepsTheHeartsInEitherRunMode) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE("run mode " + std::to_string(mode));
        Enter({.hearts = 3, .roadType = mode});
        test.Engine().Prefs().SetInt("Ticket", 1);
        Tap("PauseButton");
        Tap("Panel/Box/Restart");
        EXPECT_EQ(Stored("numberOfHealths"), 3);
        // Unlike Exit, Restart must leave the ticket at 1 in mode 1 as well.
        EXPECT_EQ(Stored("Ticket"), 1);
        EXPECT_FALSE(At("Panel").ActiveSelf());
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_TRUE(engine::SceneManager::LoadPending());
    }
}

TEST_F(PauseMenu, OptionsOpensTheSettingsOverThePausePanel) {
    Enter({});
    Tap("PauseButton");
    Tap("Panel/Box/Options");
    EXPECT_TRUE(At("Settings").ActiveSelf());
    EXPECT_TRUE(At("Panel").ActiveSelf());
    Tap("Settings/Box/Close");
    EXPECT_FALSE(At("Settings").ActiveSelf());
    EXPECT_TRUE(At("Panel").ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "still paused";
}

} // namespace
