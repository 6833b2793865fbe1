/*
 * Plays a recording by handing its inputs to the runner and the screen buttons at their recorded
 * steps. StartRunReplay loads them and has live input refused; DeliverReplayedInputs then feeds
 * those due at each step, and ReplayBeforeFrame feeds the one that ends a pause while the time
 * scale is 0. Both mark what they deliver in one list, so an input taken early is not given twice.
 */
#include "game/run/RunReplayer.h"

#include "engine/core/EngineState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/run/Player.h"
#include "game/run/RunAssistInputs.h"
#include "game/run/RunInputTaking.h"
#include "game/run/RunRecorder.h"
#include "game/run/ScreenButtonPress.h"

#include <algorithm>

namespace game {
namespace {

struct ReplayState {
    bool active = false;
    RunRecording recording;
    // One flag per input, as a position alone cannot tell that a resume went ahead of inputs
    // listed before it.
    std::vector<bool> delivered;
    std::size_t next = 0; // first input not yet handed over
};
ReplayState& Replaying() {
    return engine::EngineState<ReplayState>();
}

bool EndsPause(RunInput input) {
    return input == RunInput::Resume || input == RunInput::TutorialTap;
}

// Does nothing when the scene has no T; Deliver still counts the input as handed over.
template <class T> void CallOn(engine::Scene& scene, void (T::*operation)()) {
    if (T* target = scene.FindComponent<T>(true)) (target->*operation)();
}

void Deliver(engine::Scene& scene, std::size_t index) {
    ReplayState& s = Replaying();
    const RunInputEvent& e = s.recording.inputs[index];
    s.delivered[index] = true;
    // Until EndReplayedInput, TakeRunInput accepts what these calls pass on and stamps it with
    // this event's tick.
    BeginReplayedInput(e);
    switch (e.input) {
    case RunInput::JumpDown:
        CallOn(scene, &Player::JumpButtonDown);
        break;
    case RunInput::JumpUp:
        CallOn(scene, &Player::JumpButtonUp);
        break;
    case RunInput::TurboDown:
        CallOn(scene, &Player::TurboButtonDown);
        break;
    case RunInput::TurboUp:
        CallOn(scene, &Player::TurboButtonUp);
        break;
    case RunInput::Pause:
    case RunInput::Resume:
    case RunInput::Continue:
    case RunInput::TutorialTap:
        PressScreenButton(scene, ScreenButtonOf(e.input), true);
        break;
    case RunInput::OneButtonOn:
    case RunInput::OneButtonOff:
    case RunInput::TurboSwitchOn:
    case RunInput::TurboSwitchOff:
        // As the settings page does: taken as the run's input, then stored.
        if (Player* player = scene.FindComponent<Player>(true))
            if (TakeRunInput(*player, e.input)) ApplyAssistInput(e.input);
        break;
    }
    EndReplayedInput();
    // Skips the whole delivered stretch: with 0 and 2 done it stops at 1, and once 1 is done it
    // moves on to 3.
    while (s.next < s.delivered.size() && s.delivered[s.next])
        ++s.next;
}

} // namespace

ScreenButton ScreenButtonOf(RunInput input) {
    switch (input) {
    case RunInput::Pause:
        return {"PauseMenuBehaviour", "PauseButtonOnClick"};
    case RunInput::Resume:
        return {"PauseMenuBehaviour", "ContinueButtonOnClick"};
    case RunInput::Continue:
        return {"GameOverMenuBehaviour", "UseHeartOkOnClick"};
    case RunInput::TutorialTap:
        return {"UserManualBehaviour", "ManualOnClick"};
    default:
        return {};
    }
}

void StartRunReplay(RunRecording recording) {
    ReplayState& s = Replaying();
    s.active = true;
    s.delivered.assign(recording.inputs.size(), false);
    s.next = 0;
    LimitRunSteps(recording.steps);
    // Moved last, because the lines above still need its input count and steps.
    s.recording = std::move(recording);
    SetRunReplaying(true);
}

void DeliverReplayedInputs(engine::Scene& scene, long step) {
    ReplayState& s = Replaying();
    if (!s.active) return;
    for (std::size_t i = s.next; i < s.recording.inputs.size(); ++i) {
        // Steps never fall along the list, so the first input past this step ends the search.
        if (static_cast<long>(s.recording.inputs[i].step) > step) break;
        if (!s.delivered[i]) Deliver(scene, i);
    }
}

void ReplayBeforeFrame(engine::Scene& scene) {
    ReplayState& s = Replaying();
    if (!s.active || engine::Time::TimeScale() != 0) return;
    // Inputs before it that move the runner wait for their own steps: a pause changes none.
    for (std::size_t i = s.next; i < s.recording.inputs.size(); ++i)
        if (!s.delivered[i] && EndsPause(s.recording.inputs[i].input)) {
            Deliver(scene, i);
            // One input per call: it may have set time going again, so the time scale must be
            // looked at anew before another.
            return;
        }
}

// Done once the recorded steps are played, or when time stands still and no input is left that
// ends a pause. Without the second case, a recording that stops inside a pause would wait for
// steps that do not come.
bool RunReplayDone() {
    const ReplayState& s = Replaying();
    if (!s.active) return false;
    if (RunStepsPlayed() >= s.recording.steps) return true;
    if (engine::Time::TimeScale() != 0) return false;
    for (std::size_t i = s.next; i < s.recording.inputs.size(); ++i)
        if (!s.delivered[i] && EndsPause(s.recording.inputs[i].input)) return false;
    return true;
}

// Clears the two flags alone: the recording, its marks and the step limit stay as they are.
void StopRunReplay() {
    Replaying().active = false;
    SetRunReplaying(false);
}

} // namespace game
