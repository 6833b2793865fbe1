// An assist that shapes what the buttons do, switched in the middle of a run (the one-button
// jump here), is one of the run's inputs: the replay switches it at the same step and plays
// the run to the same hash. Without that input the replay takes another path, so the input is
// what keeps it exact.
#include "engine/device/PrefStore.h"
#include "game/core/AssistSettings.h"
#include "game/run/RunAssistInputs.h"
#include "game/run/RunInputTaking.h"
#include "game/run/RunRecorder.h"
#include "game/run/RunReplayer.h"
#include "tests/game/run/RunWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class AssistInputReplayTest : public runtest::RunWorldTest {
protected:
    void SetUp() override {
        RunWorldTest::SetUp();
        game::InstallRunRecorder();
    }
    // Short taps of the jump button; the one-button jump switched on before the third.
    game::RunRecording PlayWithASwitch() {
        Build(runtest::StandardRun());
        for (int f = 0; f < 400; ++f) {
            if (f == 170) SwitchOneButton(true);
            if (f % 80 == 20) Runner().JumpButtonDown();
            if (f % 80 == 23) Runner().JumpButtonUp();
            Frames(1);
        }
        return game::RecordedRun();
    }
    // As the settings page does it.
    void SwitchOneButton(bool on) {
        game::AssistSettings before = game::Assists(), after = before;
        after.assistOneButton = on;
        for (game::RunInput input : game::AssistInputsBetween(before, after))
            ASSERT_TRUE(game::TakeRunInput(Runner(), input));
        after.Save();
    }
    game::RunRecording Replay(const game::RunRecording& recording) {
        TearDown();
        SetUp();
        for (const auto& setting : recording.settings)
            engine_->Prefs().SetInt(setting.key, setting.value);
        game::StartRunReplay(recording);
        Build(runtest::StandardRun());
        for (int f = 0; f < 1000 && !game::RunReplayDone(); ++f)
            Frames(1);
        game::StopRunReplay();
        return game::RecordedRun();
    }
};

TEST_F(AssistInputReplayTest, ASwitchMidRunIsReplayedAtItsStep) {
    const game::RunRecording played = PlayWithASwitch();
    EXPECT_TRUE(game::Assists().assistOneButton);
    ASSERT_EQ(std::count_if(played.inputs.begin(), played.inputs.end(),
                            [](auto& e) { return e.input == game::RunInput::OneButtonOn; }),
              1);
    EXPECT_FALSE(std::any_of(played.settings.begin(), played.settings.end(), [](auto& s) {
        return s.key == "assistOneButton" && s.value == 1;
    })) << "it was off when the run began";

    const game::RunRecording replayed = Replay(played);
    EXPECT_EQ(replayed.steps, played.steps);
    EXPECT_EQ(replayed.checkpoints, played.checkpoints);
    EXPECT_EQ(replayed.stateHash, played.stateHash);
    EXPECT_TRUE(game::Assists().assistOneButton) << "the replay switched it as the run did";

    game::RunRecording withoutTheSwitch = played;
    std::erase_if(withoutTheSwitch.inputs, [](auto& e) { return game::IsAssistInput(e.input); });
    EXPECT_NE(Replay(withoutTheSwitch).stateHash, played.stateHash)
        << "the switch changes the run, so the test shows the replay takes it";
}

} // namespace
