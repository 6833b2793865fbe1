// Level 1's tutorial driven by the autopilot's finger: each page goes on with a tap wherever it
// lands on the panel, and the run goes on with room to see the first spikes coming.
#include "app/TutorialPilot.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "game/ui/UserManualBehaviour.h"
#include "tests/game/run/RunWorld.h"

namespace {

class TutorialPilotTest : public runtest::RunWorldTest {
protected:
    void SetUp() override {
        RunWorldTest::SetUp();
        engine::SceneManager::LoadScene("Level1");
        Frames(2);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Level1")
            << engine::SceneManager::LastError();
    }
    // One frame with the pilot's finger, as the program runs it.
    void PilotFrame() {
        pilot.BeforeFrame(ActiveScene(), engine_->Input(), kScreen);
        Frames(1);
    }
    bool PanelOpen() {
        auto* manual = ActiveScene().FindComponent<game::UserManualBehaviour>(true);
        return manual && manual->userManualMenu->ActiveInHierarchy();
    }
    static constexpr engine::Vec2 kScreen{1920, 1080};
    TutorialPilot pilot;
};

TEST_F(TutorialPilotTest, TapsAnywhereTurnThePagesAndTheRunResumesWellBeforeTheSpikes) {
    int frames = 0;
    while (!PanelOpen() && frames++ < 60 * 10)
        PilotFrame();
    ASSERT_TRUE(PanelOpen()) << "the runner reaches the tutorial";
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    while (PanelOpen() && frames++ < 60 * 20)
        PilotFrame();
    ASSERT_FALSE(PanelOpen()) << "three taps close the tutorial";
    EXPECT_EQ(pilot.Taps(), 3);
    EXPECT_EQ(engine::Time::TimeScale(), 1);

    // Left alone, the runner meets the first hazard: that is the time the player has to
    // find the jump button after the last page.
    int toHazard = 0;
    while (!Runner().inDieMode && toHazard < 60 * 10) {
        Frames(1);
        ++toHazard;
    }
    ASSERT_TRUE(Runner().inDieMode);
    const float seconds = toHazard * (1.0f / 60);
    RecordProperty("SecondsFromResumeToHazard", std::to_string(seconds));
    EXPECT_GE(seconds, 1.5f);
}

} // namespace
