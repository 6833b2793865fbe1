// The first grass run's hint on the shipped grass road: on a fresh store a hand taps on the
// jump button, the run slows to a stand a jump short of the first spikes, the player's jump
// carries the runner over them, and the next run shows nothing and holds nothing.
#include "game/run/FirstRunHint.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/PrefStore.h"
#include "engine/input/InputState.h"
#include "tests/game/run/RunWorld.h"

namespace {

using Stage = game::FirstRunHint::Stage;

class FirstRunHintTest : public runtest::RunWorldTest {
protected:
    void LoadGrassRoad() {
        engine::SceneManager::LoadScene("GrassRoad");
        Frames(2);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "GrassRoad")
            << engine::SceneManager::LastError();
    }
    game::FirstRunHint& Hint() { return *ActiveScene().FindComponent<game::FirstRunHint>(true); }
    bool HintShowing() { return Object("FirstRunHint/Hint").ActiveInHierarchy(); }
    // Runs until the hint holds the run, at most `limit` frames; the frames it took.
    int UntilHeld(int limit) {
        int frames = 0;
        while (Hint().CurrentStage() != Stage::Holding && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    // A thumb on the jump button for this many frames.
    void TapJump(int frames) {
        engine_->Input().PointerDown(1, kJumpButton);
        Frames(frames);
        engine_->Input().PointerUp(1, kJumpButton);
    }
    static constexpr engine::Vec2 kJumpButton{1920 - 40 - 95, 1080 - 14 - 95};
    // The first spikes' deadly box on the shipped road, and the runner's half width.
    static constexpr float kSpikesFrom = 35.15f;
    static constexpr float kSpikesTo = 36.85f;
    static constexpr float kRunnerHalfWidth = 0.3f;
};

TEST_F(FirstRunHintTest, AFreshStoreHoldsTheRunBeforeTheFirstSpikesUntilAJump) {
    LoadGrassRoad();
    EXPECT_TRUE(HintShowing()) << "the hand is on the jump button from the start";
    EXPECT_LT(UntilHeld(60 * 10), 60 * 10) << "the run comes to a stand";
    const float heldAt = RunnerX();
    EXPECT_LT(heldAt + kRunnerHalfWidth, kSpikesFrom) << "short of the spikes";
    EXPECT_GT(heldAt + kRunnerHalfWidth, kSpikesFrom - 1.5f) << "but close enough to see them";
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // However long the player looks, nothing moves and the hint stays.
    Frames(60 * 3);
    EXPECT_FLOAT_EQ(RunnerX(), heldAt);
    EXPECT_TRUE(HintShowing());
    EXPECT_EQ(engine::Prefs().GetInt("firstRunHint"), 0) << "not learnt before the jump";
}

// A quick tap and a long hold both clear the spikes from where the run stands.
class FirstRunHintJumpTest : public FirstRunHintTest, public ::testing::WithParamInterface<int> {};

TEST_P(FirstRunHintJumpTest, AJumpFromTheHoldClearsTheSpikesAndIsRemembered) {
    LoadGrassRoad();
    ASSERT_LT(UntilHeld(60 * 10), 60 * 10);
    TapJump(GetParam());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(HintShowing());
    EXPECT_EQ(engine::Prefs().GetInt("firstRunHint"), 1);
    for (int i = 0; i < 60 * 3 && RunnerX() < kSpikesTo + 1 && !Runner().inDieMode; ++i)
        Frames(1);
    EXPECT_GT(RunnerX(), kSpikesTo + 1);
    EXPECT_FALSE(Runner().inDieMode) << "a jump held " << GetParam() << " frames";
}

INSTANTIATE_TEST_SUITE_P(HeldFrames, FirstRunHintJumpTest, ::testing::Values(3, 6, 12, 30));

TEST_F(FirstRunHintTest, TheSecondRunShowsNoHintAndRunsStraightOn) {
    LoadGrassRoad();
    ASSERT_LT(UntilHeld(60 * 10), 60 * 10);
    TapJump(12);
    LoadGrassRoad();
    EXPECT_FALSE(HintShowing());
    EXPECT_EQ(Hint().CurrentStage(), Stage::Off);
    // Without a jump the runner now meets the spikes at full speed.
    for (int i = 0; i < 60 * 10 && !Runner().inDieMode; ++i) {
        EXPECT_EQ(engine::Time::TimeScale(), 1);
        Frames(1);
    }
    EXPECT_TRUE(Runner().inDieMode);
}

TEST_F(FirstRunHintTest, APlayerWithAGrassBestIsNotTaughtAgain) {
    // A store from before the hint: no key, but the player has run the grass road already.
    LoadGrassRoad();
    Controller().SetRoadBest(game::GrassRoad, 120);
    LoadGrassRoad();
    EXPECT_FALSE(HintShowing());
    EXPECT_EQ(Hint().CurrentStage(), Stage::Off);
}

TEST_F(FirstRunHintTest, APauseOverTheHoldKeepsTheHoldAfterResuming) {
    LoadGrassRoad();
    ASSERT_LT(UntilHeld(60 * 10), 60 * 10);
    const float heldAt = RunnerX();
    Controller().PauseGame();
    Frames(10);
    Controller().ResumeGame();
    Frames(30);
    EXPECT_FLOAT_EQ(RunnerX(), heldAt);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
}

} // namespace
