// The finish line: the level's bookkeeping, the level-complete sequence and its timing, and
// the way back to the menu.
#include "game/world/FinishLine.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/PrefStore.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/run/Player.h"
#include "game/ui/BackgroundMusicController.h"
#include "tests/game/world/WorldTestHelpers.h"
#include "tests/support/Found.h"
#include "tests/support/KillSeries.h"
#include "tests/support/TestEngine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <unistd.h>

using namespace world_test;

namespace {

// Builds a run scene with a finish line and checks what happens from the moment the runner crosses
// it: unlock and reward at once, then the celebration, the panel and the passage after fixed
// waits. Load puts the level together, RunToTheLine plays until the party camera comes on, and
// from there the tests measure time and read the store, the labels and the active flags. A second
// fixture repeats the run for different stored records. The last test plays the finish in a child
// process on a real file, kills it at varying moments and checks that the unlock and the reward
// are stored together or not at all.
constexpr float kTimeToShot = 0.5f;

// The text starts as "?", which the finish line is not expected to write, so a label that was
// never filled in cannot pass for a right one.
Json Label(const std::string& name) {
    return {{"name", name},
            {"components", Json::array({{{"type", "RectTransform"}, {"sizeDelta", {300, 80}}},
                                        {{"type", "TextLabel"}, {"text", "?"}}})}};
}

// The trigger box is 1 wide and reaches from y = 0 to 6, so the runner meets it on the ground or
// in a jump. Panel, Passage, Left and Right start switched off because the tests time the moment
// each is switched on. The paths begin with Finish, so the object must keep that name.
Json FinishObject(float x) {
    Json panel = {{"name", "Panel"},
                  {"active", false},
                  {"components", Json::array({{{"type", "Canvas"}}})},
                  {"children", Json::array({Label("Reward"),
                                            Label("Gather"),
                                            {{"name", "Passage"}, {"active", false}}})}};
    return {
        {"name", "Finish"},
        {"position", {x, 0, 0}},
        {"components", Json::array({{{"type", "BoxCollider2D"},
                                     {"isTrigger", true},
                                     {"offset", {0, 3}},
                                     {"size", {1, 6}}},
                                    {{"type", "FinishLine"},
                                     {"leftcocteyl", "Finish/Left"},
                                     {"rightcocteyl", "Finish/Right"},
                                     {"finishCanvas", "Finish/Panel"},
                                     {"textReward", "Finish/Panel/Reward"},
                                     {"textGather", "Finish/Panel/Gather"},
                                     {"mainCamera", "/MainCamera"},
                                     {"partyCamera", "/PartyCamera"},
                                     {"karo", "Finish/Karo"},
                                     {"timeToShot", kTimeToShot},
                                     {"victorySound", "Finish/Victory"},
                                     {"passage", "Finish/Panel/Passage"}}})},
        {"children", Json::array({{{"name", "Left"}, {"active", false}},
                                  {{"name", "Right"}, {"active", false}},
                                  {{"name", "Karo"}, {"position", {4, 0, 0}}},
                                  {{"name", "Victory"},
                                   {"components", Json::array({{{"type", "SoundSource"},
                                                                {"clip", "audio/victory.ogg"}}})}},
                                  panel})}};
}

class FinishLineTest : public ::testing::Test {
protected:
    testing_support::TestEngine te;
    game::FinishLine* finish = nullptr;
    game::GameController* controller = nullptr;
    game::Player* player = nullptr;

    // The build index doubles as the level number, from which the reward and the unlock are worked
    // out. No frame is run here, so a test can still change things before the first one. The store
    // is kept over repeated loads within a test.
    engine::Scene& Load(int buildIndex, Json extra = Json::array(), float finishX = 10) {
        extra.push_back(FinishObject(finishX));
        engine::Scene& scene = te.LoadScene(RunSceneOf(extra).dump(),
                                            "Level" + std::to_string(buildIndex), buildIndex);
        finish = scene.FindComponent<game::FinishLine>();
        controller = scene.FindComponent<game::GameController>();
        player = scene.FindComponent<game::Player>();
        return scene;
    }
    bool Active(const std::string& path) {
        return testing_support::Found(te.Scene().Find(path), path).ActiveSelf();
    }
    std::string Text(const std::string& path) {
        return testing_support::Found(te.Scene().Find(path), path)
            .GetComponent<engine::TextLabel>()
            ->GetText();
    }
    // Runs until the runner has entered the finish line (the party camera is on).
    void RunToTheLine() {
        for (int i = 0; i < 600 && !Active("PartyCamera"); ++i)
            te.Frames(1);
        ASSERT_TRUE(Active("PartyCamera"));
    }
    int Pref(const char* key) { return engine::Prefs().GetInt(key); }
};

TEST_F(FinishLineTest, FirstFramePlacesThePartyCameraAndWorksOutTheReward) {
    Load(2);
    ASSERT_NE(finish, nullptr);
    te.Frames(1);
    EXPECT_EQ(finish->currentLevel, 2);
    EXPECT_EQ(finish->rewardCoin, 100);
    engine::Vec3 main = testing_support::Found(te.Scene().Find("MainCamera"), "MainCamera")
                            .GetTransform()
                            .Position();
    // The x comes from Karo, a child 4 units to the right of a finish at 10, so 14; the height and
    // depth are those of the main camera. The party camera is put there in advance but stays off
    // until the line is crossed.
    EXPECT_EQ(finish->pos1, (engine::Vec3{14, main.y, main.z}));
    EXPECT_EQ(testing_support::Found(te.Scene().Find("PartyCamera"), "PartyCamera")
                  .GetTransform()
                  .Position(),
              finish->pos1);
    EXPECT_FALSE(Active("PartyCamera"));
}

// The cases lie on both sides of each change in the table: nothing up to level 0, 50 per level up
// to 12 (12 gives 600), 100 more for 13, and 150 more from 20 to 21. The function is static, so no
// scene is needed.
TEST(FinishLineReward, FollowsTheLevelTable) {
    struct Case {
        int level, reward;
    };
    for (Case c : {Case{-1, 0}, Case{0, 0}, Case{1, 50}, Case{2, 100}, Case{5, 250}, Case{12, 600},
                   Case{13, 700}, Case{20, 1400}, Case{21, 1550}, Case{25, 2150}})
        EXPECT_EQ(game::FinishLine::LevelReward(c.level), c.reward) << c.level;
}

TEST_F(FinishLineTest, TheSequenceRunsItsStepsOnTime) {
    Load(1);
    ASSERT_NE(finish, nullptr);
    auto* music = te.Scene().FindComponent<game::BackgroundMusicController>();
    te.Frames(1);
    controller->PlayerAddCoins(7); // gathered during the run
    // Read after the 7 coins were added, so the sums below contain them and differ from this only
    // by the reward of 50.
    const int coins = controller->GetNumberOfCoins();
    RunToTheLine();
    // At once: the bookkeeping and the camera switch. The reward is in the record with the
    // unlock, so that no moment of the finish separates them.
    EXPECT_EQ(Pref("levelAT"), 2);
    EXPECT_EQ(Pref("isPassed"), 1);
    EXPECT_EQ(controller->GetNumberOfCoins(), coins + 50);
    EXPECT_EQ(Pref("numberOfCoins"), coins + 50);
    EXPECT_EQ(Text("Finish/Panel/Reward"), "50");
    EXPECT_FALSE(Active("MainCamera"));
    EXPECT_FALSE(music->musicContact);
    EXPECT_FALSE(Active("Finish/Left"));

    // Each wait is checked just before and just after its end. Counted from the line, the checks
    // fall at 0.45 and 0.55 s for the shot, 2.45 and 2.55 s for the panel, and 4.45 and 4.55 s for
    // the passage, so the steps are due at 0.5, 2.5 and 4.5 s.
    te.Seconds(kTimeToShot - 0.05f);
    EXPECT_FALSE(music->musicContact);
    te.Seconds(0.1f);
    EXPECT_TRUE(music->musicContact);
    EXPECT_TRUE(testing_support::Found(te.Scene().Find("Finish/Victory"), "Finish/Victory")
                    .GetComponent<engine::SoundSource>()
                    ->IsPlaying());
    EXPECT_TRUE(Active("Finish/Left"));
    EXPECT_TRUE(Active("Finish/Right"));
    // The reward has been paid by now, so this label cannot simply show the growth of the coin
    // count, which would be 57.
    EXPECT_EQ(Text("Finish/Panel/Gather"), "7"); // without the reward
    EXPECT_TRUE(player->InStopMode());

    te.Seconds(1.9f);
    EXPECT_FALSE(Active("Finish/Panel"));
    EXPECT_EQ(Pref("Ticket"), 0);
    te.Seconds(0.1f);
    EXPECT_TRUE(Active("Finish/Panel"));
    // The panel shows the reward but must not pay it again; the same sum as at the line proves it.
    // Only the ticket is new at this step.
    EXPECT_EQ(controller->GetNumberOfCoins(), coins + 50);
    EXPECT_EQ(Pref("numberOfCoins"), coins + 50);
    EXPECT_EQ(Pref("Ticket"), 1);

    te.Seconds(1.9f);
    EXPECT_FALSE(Active("Finish/Panel/Passage"));
    te.Seconds(0.1f);
    EXPECT_TRUE(Active("Finish/Panel/Passage"));
    EXPECT_EQ(Pref("levelAT"), 2);
}

// One finished run: the record before it, the level played, and the record, label and payment
// expected after it.
struct Pass {
    int storedLevelAt; // -1: never stored
    int level;
    int levelAt;
    int isPassed;
    const char* shown;
    int paid;
};

// Takes the scene and helpers from the fixture and the case from the parameter interface, so each
// case runs as a test of its own with a fresh engine.
class PassCases : public FinishLineTest, public ::testing::WithParamInterface<Pass> {};

TEST_P(PassCases, UnlocksAndPaysOnlyOnAFirstPassButAlwaysGivesATicket) {
    const Pass& c = GetParam();
    // Stored before the level is loaded, so that the whole run sees this record. For -1 the key
    // stays absent, as it is for a new player.
    if (c.storedLevelAt >= 0) engine::Prefs().SetInt("levelAT", c.storedLevelAt);
    Load(c.level);
    const int coins = controller->GetNumberOfCoins();
    RunToTheLine();
    // 4.6 seconds in all, just past the last step at 4.5, so the whole sequence is over when the
    // results are read.
    te.Seconds(kTimeToShot + 4.1f);
    EXPECT_EQ(Pref("levelAT"), c.levelAt);
    EXPECT_EQ(Pref("isPassed"), c.isPassed);
    EXPECT_EQ(Text("Finish/Panel/Reward"), c.shown);
    EXPECT_EQ(controller->GetNumberOfCoins(), coins + c.paid);
    EXPECT_EQ(Pref("Ticket"), 1);
    EXPECT_TRUE(Active("Finish/Panel/Passage"));
}

// A pass is a first one when the stored value is not above the level played; it then becomes the
// level plus one. Stored 2 with level 3 gives 4 and pays 150. Stored 4 with level 3 means the
// level was passed before: the value stays, the label shows "-" and nothing is paid, though a
// ticket is still given.
INSTANTIATE_TEST_SUITE_P(Levels, PassCases,
                         ::testing::Values(Pass{-1, 1, 2, 1, "50", 50}, Pass{1, 1, 2, 1, "50", 50},
                                           Pass{3, 1, 3, 0, "-", 0}, Pass{-1, 2, 3, 1, "100", 100},
                                           Pass{2, 3, 4, 1, "150", 150}, Pass{4, 3, 4, 0, "-", 0}));

TEST_F(FinishLineTest, ASecondEntryNeitherRestartsNorLosesTheReward) {
    // Capturing starts before the level loads, so every line logged during the run is in the list
    // and the unlock can be counted.
    engine::Log::StartCapture();
    Load(1);
    const int coins = controller->GetNumberOfCoins();
    RunToTheLine();
    auto* collider = player->MainCollider();
    // By now levelAT is 2, so a contact handled afresh would take level 1 for one passed before
    // and put "-" in place of the 50. The first repeat falls within the wait for the shot, the
    // second between the shot and the panel, so both stages are covered.
    finish->OnTriggerEnter(*collider); // e.g. the runner's rolling body, or a respawn
    te.Seconds(1.0f);
    finish->OnTriggerEnter(*collider);
    te.Seconds(kTimeToShot + 4.1f);
    auto lines = engine::Log::StopCapture();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "levelAT= 2"), 1);
    EXPECT_EQ(Text("Finish/Panel/Reward"), "50");
    EXPECT_EQ(controller->GetNumberOfCoins(), coins + 50);
}

TEST_F(FinishLineTest, VictoryFollowsTheSoundSwitch) {
    for (bool on : {true, false}) {
        Load(1);
        controller->SetSoundState(on);
        RunToTheLine();
        // Checked just after the shot, while the victory sound, if it was started at all, is still
        // playing.
        te.Seconds(kTimeToShot + 0.05f);
        EXPECT_EQ(testing_support::Found(te.Scene().Find("Finish/Victory"), "Finish/Victory")
                      .GetComponent<engine::SoundSource>()
                      ->IsPlaying(),
                  on)
            << "sounds " << (on ? "on" : "off");
    }
}

TEST_F(FinishLineTest, APauseStretchesTheWaits) {
    Load(1);
    RunToTheLine();
    engine::Time::SetTimeScale(0);
    // Ten seconds is more than the whole sequence takes, so waits that ignored the time scale
    // would all be over by now.
    te.Seconds(10);
    EXPECT_FALSE(Active("Finish/Left"));
    engine::Time::SetTimeScale(1);
    // The full waits are still ahead after the pause: 2.4 s is just short of the panel's 2.5, and
    // the next 0.15 s goes past it.
    te.Seconds(kTimeToShot + 1.9f);
    EXPECT_TRUE(Active("Finish/Left"));
    EXPECT_FALSE(Active("Finish/Panel"));
    te.Seconds(0.15f);
    EXPECT_TRUE(Active("Finish/Panel"));
}

TEST_F(FinishLineTest, OnlyTheRunnerStartsIt) {
    // The finish is moved out to x = 50 and the Mover starts 3 units before it, so that the Mover
    // and not the runner gets there in the 0.6 s of the test.
    engine::Scene& scene =
        Load(1, Json::array({RunnerObject({47, 3}, false, "Obstacle", "Mover")}), 50);
    Push(scene, "Mover", {10, 0});
    te.Seconds(0.6f);
    EXPECT_FALSE(Active("PartyCamera"));
    EXPECT_TRUE(Active("MainCamera"));
    // Asks for the key itself, since a number read from the store would not tell an absent key
    // from a stored one as plainly.
    EXPECT_FALSE(engine::Prefs().HasKey("levelAT"));
}

TEST_F(FinishLineTest, DoneLeavesForTheMenuWithTheLoadingPanel) {
    Load(1);
    RunToTheLine();
    te.Seconds(kTimeToShot + 4.1f);
    finish->Done();
    EXPECT_EQ(Pref("ProbQuit"), 1);
    // Has to be checked before the next frame, because by the end of that frame the menu scene has
    // replaced the level and its panel.
    EXPECT_TRUE(Active("Game/LoadingPanel"));
    te.Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "RoadSelect");
}

// A game killed at any moment of the finish: a child plays level 1 on a real store file across
// the line and on at the game's own pace; it is killed with SIGKILL at a moment spread over the
// three seconds after the line. The file must then hold the level as before the finish, or the
// unlock and its reward together ("Ticket" has its own moment and may be either).
void PlayOnPastTheLine(const std::string& path, int report) {
    testing_support::TestEngine te(path);
    engine::Scene& scene =
        te.LoadScene(RunSceneOf(Json::array({FinishObject(10)})).dump(), "Level1", 1);
    te.Frames(1);
    engine::Prefs().Flush(); // the record before the finish, on disk
    engine::SceneObject* partyCamera = scene.Find("PartyCamera");
    // Up to the line the frames run as fast as they can; only after the report does play go on at
    // the game's pace, so the time to the kill matches time in the sequence.
    for (int i = 0; i < 600 && !partyCamera->ActiveSelf(); ++i)
        te.Frames(1);
    const char crossed = partyCamera->ActiveSelf() ? 1 : 0;
    // One byte tells the parent whether the line was reached, and the moment of the kill is
    // counted from it. If it cannot be sent the child leaves with _exit, which runs no destructors
    // or exit handlers that could still touch the store.
    if (write(report, &crossed, 1) != 1) _exit(3);
    testing_support::PlayOnAtPhonePace([&] { te.Frames(1); });
}

TEST(FinishLineKilled, LeavesTheStoreBeforeTheFinishOrWithUnlockAndRewardTogether) {
    // The full series is 50 kills (SPRINTWAY_FINISH_KILLS=50); the suite runs a lighter one.
    int before = 0, after = 0;
    // Three seconds take in the unlock at the line and the ticket at 2.5 s, so kills can fall
    // before, between and after these writes.
    const int kills = testing_support::RunKillSeries(
        {.sizeVariable = "SPRINTWAY_FINISH_KILLS", .windowSeconds = 3.0}, PlayOnPastTheLine,
        [&](const testing_support::KilledRound& killed) {
            // Opens the file anew, as the next start of the game would, so only what had reached
            // the disk before the kill is seen.
            auto store = engine::PrefStore::Open(
                killed.store, engine::PrefStoreOptions{engine::PrefDiskWrites::MainThread});
            const int levelAt = store->GetInt("levelAT");
            const int isPassed = store->GetInt("isPassed");
            const int coins = store->GetInt("numberOfCoins");
            // This value was on disk before the finish. Without this check a lost or emptied file
            // would pass as "untouched", since its keys are missing and its coins are 0 as well.
            EXPECT_EQ(store->GetInt("initialisedId"), 2001) << "round " << killed.round;
            const bool untouched =
                !store->HasKey("levelAT") && !store->HasKey("isPassed") && coins == 0;
            // A first pass of level 1 unlocks 2 and pays 50. The scene adds nothing but the finish
            // to the run, so the sum has to be exactly that.
            const bool passed = levelAt == 2 && isPassed == 1 && coins == 50;
            // A bool adds 0 or 1, and no round can count for both, as one needs 0 coins and the
            // other 50. What is left over in the summary is the number of torn records: 12 kills
            // with 3 before and 9 after leave 0.
            before += untouched;
            after += passed;
            EXPECT_TRUE(untouched || passed)
                << "round " << killed.round << ", killed " << killed.secondsAfterWord
                << " s after the line: levelAT " << levelAt << ", isPassed " << isPassed
                << ", coins " << coins;
        });
    std::cout << "finish kills: " << kills << ", " << before << " as before the finish, " << after
              << " with unlock and reward, " << kills - before - after << " torn\n";
}

} // namespace
