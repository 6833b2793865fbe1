// A practice run of a level: it costs and pays nothing, never passes the level, and every
// death brings the runner straight back to the last save point passed, without the game-over
// screen. Attempts and the best try are kept for real runs only.
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/device/PrefStore.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameController.h"
#include "game/run/Player.h"
#include "game/ui/LevelProgressBar.h"
#include "game/ui/PauseMenuBehaviour.h"
#include "game/ui/PracticeSwitch.h"
#include "tests/game/world/WorldTestHelpers.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace world_test;

namespace {

constexpr float kSavePointX = 8;
constexpr float kSpikesX = 16;
constexpr float kFinishX = 30;
constexpr int kCoinValue = 15; // the coin part's

Json Placed(const char* part, const std::string& name, float x, float y = 0) {
    return {{"template", std::string("templates/world/") + part},
            {"name", name},
            {"position", {x, y, 0}}};
}

class PracticeRun : public ::testing::Test {
protected:
    testing_support::TestEngine te;

    // Level 1 as the level page starts it: run mode 1, a ticket and hearts to spend, a few
    // coins, the level not yet passed.
    void SetUp() override {
        auto& prefs = engine::Prefs();
        prefs.SetInt("RoadType", 1);
        prefs.SetInt("Ticket", 1);
        prefs.SetInt("levelAT", 1);
        game::GameController::WriteFirstRunDefaults();
        prefs.SetInt("numberOfHealths", 4);
        prefs.SetInt("numberOfCoins", 120);
    }
    void Load(bool practice, Json extra) {
        engine::Prefs().SetInt("practiceOn", practice ? 1 : 0);
        extra.push_back(Placed("finish/finish.json", "Finish", kFinishX));
        Json scene = RunSceneOf(extra, kFinishX + 30);
        // A level's runner keeps no best distance: its HUD shows the way to the finish.
        for (Json& object : scene["objects"])
            if (object.value("template", "") == "templates/run/runner.json")
                object["overrides"] = {{"Player", {{"currentRoad", "StoneRoad"}}}};
        te.LoadScene(scene.dump(), "Level1", 1);
        te.Frames(1);
    }
    game::Player& Runner() {
        return testing_support::Found(te.Scene().FindComponent<game::Player>(true), "Player");
    }
    float RunnerX() { return Runner().GetTransform().Position().x; }
    bool Active(const std::string& path) {
        return testing_support::Found(te.Scene().Find(path), path).ActiveSelf();
    }
    int Pref(const std::string& key) { return engine::Prefs().GetInt(key); }
    game::LevelProgressBar& Bar() {
        return testing_support::Found(te.Scene().FindComponent<game::LevelProgressBar>(true),
                                      "LevelProgressBar");
    }
};

TEST_F(PracticeRun, AFinishLeavesHeartsTicketCoinsAndTheLevelAsTheyWere) {
    struct Case {
        bool practice;
        int levelAt, ticket, coins, attempts;
        const char* reward;
    };
    // The real run beside it shows the same fixture does pass the level and pay.
    for (Case c :
         {Case{true, 1, 0, 120, 0, "-"}, Case{false, 2, 1, 120 + 50 + kCoinValue, 1, "50"}}) {
        SCOPED_TRACE(c.practice ? "practice" : "real run");
        SetUp();
        engine::Prefs().DeleteKey("levelTries1");
        engine::Prefs().DeleteKey("isPassed");
        // No ticket at the start: a real finish writes one, a practised one must not.
        engine::Prefs().SetInt("Ticket", 0);
        Load(c.practice, {Placed("parts/save_point.json", "Save", kSavePointX),
                          Placed("parts/coin.json", "Coin", 4, 1)});
        EXPECT_EQ(te.Scene().FindComponent<game::GameController>()->IsPracticeRun(), c.practice);
        te.Seconds(12); // past the line and through the whole finish sequence
        ASSERT_TRUE(Active("Finish/Panel")) << "the runner reached the finish panel";
        EXPECT_EQ(Pref("numberOfHealths"), 4);
        EXPECT_EQ(Pref("Ticket"), c.ticket);
        EXPECT_EQ(Pref("numberOfCoins"), c.coins);
        EXPECT_EQ(Pref("levelAT"), c.levelAt);
        EXPECT_EQ(Pref("isPassed"), c.practice ? 0 : 1);
        EXPECT_EQ(Pref("levelTries1"), c.attempts);
        EXPECT_EQ(te.Scene()
                      .Find("Finish/Panel/Box/RewardValue")
                      ->GetComponent<engine::TextLabel>()
                      ->GetText(),
                  c.reward);
    }
}

TEST_F(PracticeRun, EveryDeathRespawnsAtOnceAtTheLastSavePointWithoutTheGameOverScreen) {
    Load(true, {Placed("parts/save_point.json", "Save", kSavePointX),
                Placed("parts/spikes.json", "Spikes", kSpikesX)});
    for (int death = 0; death < 3; ++death) {
        SCOPED_TRACE("death " + std::to_string(death));
        // Runs into the spikes; the frame of the death already has it back at the save point.
        float before = RunnerX();
        int frames = 0;
        while (RunnerX() >= before - 1 && frames++ < 600) {
            before = RunnerX();
            te.Frames(1);
        }
        ASSERT_LT(frames, 600) << "the runner never came back";
        EXPECT_GT(before, kSpikesX - 2) << "it died at the spikes";
        EXPECT_NEAR(RunnerX(), kSavePointX, 0.6f);
        EXPECT_TRUE(Active("Runner"));
        EXPECT_FALSE(Runner().inDieMode);
        EXPECT_FALSE(Active("GameOver/Menu"));
        EXPECT_TRUE(Bar().Object().ActiveSelf());
        EXPECT_NEAR(Bar().RestartMarkAt(), kSavePointX / kFinishX, 0.03f);
        EXPECT_TRUE(Active("HUD/LevelProgress/Fill/RestartMark"));
        const float back = RunnerX();
        te.Frames(5);
        EXPECT_GT(RunnerX(), back) << "and runs on from there";
    }
    EXPECT_EQ(Pref("numberOfHealths"), 4);
    EXPECT_EQ(Pref("levelTries1"), 0) << "practice is not an attempt";
    EXPECT_FALSE(Active("HUD/LevelProgress/Fill/BestMark")) << "a level never tried has no best";
}

TEST_F(PracticeRun, WithNoSavePointPassedTheRunnerComesBackAtTheStart) {
    Load(true, {Placed("parts/spikes.json", "Spikes", 5)});
    const float start = Runner().StartPos();
    for (int i = 0; i < 120 && RunnerX() < 4; ++i)
        te.Frames(1);
    te.Frames(20); // into the spikes and back
    EXPECT_LT(RunnerX(), 4.5f);
    EXPECT_GE(RunnerX(), start);
    EXPECT_FALSE(Active("GameOver/Menu"));
}

TEST_F(PracticeRun, ARealRunCountsItsAttemptAndKeepsItsBestTry) {
    Load(false, {Placed("parts/spikes.json", "Spikes", kSpikesX)});
    EXPECT_EQ(Pref("levelTries1"), 1);
    EXPECT_FALSE(Active("HUD/LevelProgress/Fill/RestartMark")) << "only practice restarts";
    te.Seconds(5); // dies at the spikes; the game-over screen opens
    EXPECT_TRUE(Active("GameOver/Menu"));
    const int best = Pref("levelBest1");
    EXPECT_NEAR(best, 100 * kSpikesX / kFinishX, 4);
    EXPECT_TRUE(Active("HUD/LevelProgress/Fill/BestMark"));
    EXPECT_NEAR(Bar().BestMarkAt(), best / 100.0f, 1e-6f);

    // A second start counts again and keeps the better try.
    engine::Prefs().SetInt("levelBest1", 90);
    Load(false, {Placed("parts/spikes.json", "Spikes", kSpikesX)});
    EXPECT_EQ(Pref("levelTries1"), 2);
    te.Seconds(5);
    EXPECT_EQ(Pref("levelBest1"), 90);
    EXPECT_NEAR(Bar().BestMarkAt(), 0.9f, 1e-6f);
}

TEST_F(PracticeRun, OnAFirstTryTheBestMarkRidesWithTheTry) {
    Load(false, {});
    EXPECT_EQ(Pref("levelTries1"), 1);
    te.Seconds(2);
    const int best = Pref("levelBest1");
    EXPECT_GT(best, 0);
    EXPECT_TRUE(Active("HUD/LevelProgress/Fill/BestMark"));
    EXPECT_NEAR(Bar().BestMarkAt(), Bar().Progress(), 0.02f);
}

TEST_F(PracticeRun, LeavingThroughThePauseMenuKeepsTheTicketThatPracticeNeverUsed) {
    for (bool practice : {true, false}) {
        SCOPED_TRACE(practice ? "practice" : "real run");
        engine::SceneManager::UnloadAll(); // and the way to the menu the last one asked for
        engine::Prefs().SetInt("Ticket", 1);
        Load(practice, {{{"template", "templates/ui/pause.json"}}});
        auto* pause = te.Scene().FindComponent<game::PauseMenuBehaviour>(true);
        ASSERT_NE(pause, nullptr);
        pause->PauseButtonOnClick();
        pause->ExitOnClick();
        EXPECT_EQ(Pref("Ticket"), practice ? 1 : 0);
    }
}

TEST(PracticeSwitch, ShowsTheStoredChoiceAndStoresAChangeAtOnce) {
    testing_support::TestEngine te;
    const std::string menu = R"({"objects": [{"name": "Practice", "components": [
        {"type": "RectTransform"}, {"type": "UiImage"},
        {"type": "Toggle", "isOn": false, "onValueChanged": [
          {"target": "/Practice", "component": "PracticeSwitch", "operation": "practiceChanged"}]},
        {"type": "PracticeSwitch"}]}]})";
    auto toggle = [&] {
        return testing_support::Found(te.Scene().Find("Practice"), "Practice")
            .GetComponent<engine::Toggle>();
    };
    te.LoadScene(menu, "RoadSelect");
    te.Frames(1);
    EXPECT_FALSE(toggle()->isOn) << "off until chosen";
    toggle()->SetIsOn(true);
    EXPECT_EQ(engine::Prefs().GetInt("practiceOn"), 1);

    te.LoadScene(menu, "RoadSelect");
    te.Frames(1);
    EXPECT_TRUE(toggle()->isOn) << "the next visit shows it on";
    toggle()->SetIsOn(false);
    EXPECT_EQ(engine::Prefs().GetInt("practiceOn"), 0);
}

} // namespace
