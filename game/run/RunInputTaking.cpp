/*
 * Decides whether an input may act, and gives it a moment in step time that live play and a replay
 * work out by the same formula. The shared state holds the replaying flag, the event being handed
 * over and the last moment. TakeRunInput sets that moment and notes the input with the recorder,
 * so RunInputMoment must be read before another input is taken.
 */
#include "game/run/RunInputTaking.h"

#include "engine/core/Component.h"
#include "engine/core/EngineState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/run/RunRecorder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr int kTicksPerStep = 64;
constexpr double kTick = static_cast<double>(engine::Physics2D::kFixedStep) / kTicksPerStep;

struct InputTakingState {
    bool replaying = false;
    bool delivering = false;
    RunInputEvent delivered;
    double moment = 0;
};
InputTakingState& Taking() {
    return engine::EngineState<InputTakingState>();
}

// Ticks are summed as a whole number and multiplied once: step 10 with tick -16 is 624 ticks, or
// 9.75 steps.
double MomentOf(long step, int tick) {
    return static_cast<double>(static_cast<long long>(step) * kTicksPerStep + tick) * kTick;
}

// Where a finger's input falls against the steps: the span before the next step is cut into
// 64ths, so the sub-step timing that shapes a jump survives, as a whole number.
std::int16_t LiveTick() {
    const double offset = engine::Time::InputTime() - engine::Time::FixedTime();
    // Rounds towards the earlier tick, so an input 0.3 of a tick before the step gets -1, not 0.
    const double ticks = std::floor(offset / kTick);
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    // The clamp comes before the cast, which is undefined for a double outside the 16-bit range.
    return static_cast<std::int16_t>(std::isfinite(ticks) ? std::clamp(ticks, lo, hi) : 0.0);
}

} // namespace

bool TakeRunInput(engine::Component& who, RunInput input) {
    InputTakingState& s = Taking();
    const long step = who.GetScene().Physics().StepCount();
    // Tested before the replaying flag, as both are set while the replayer hands over an input,
    // and that input must pass.
    if (s.delivering) {
        s.moment = MomentOf(static_cast<long>(s.delivered.step), s.delivered.tick);
        NoteRunInput(who.GetScene(), input, s.delivered.tick);
        return true;
    }
    if (s.replaying) return false;
    const std::int16_t tick = LiveTick();
    s.moment = MomentOf(step, tick);
    NoteRunInput(who.GetScene(), input, tick);
    return true;
}

double RunInputMoment() {
    return Taking().moment;
}

double RunStepStart(engine::Component& who) {
    return MomentOf(who.GetScene().Physics().StepCount(), 0);
}

void BeginReplayedInput(const RunInputEvent& event) {
    Taking().delivering = true;
    Taking().delivered = event;
}
void EndReplayedInput() {
    Taking().delivering = false;
}
void SetRunReplaying(bool replaying) {
    Taking().replaying = replaying;
}
bool RunReplaying() {
    return Taking().replaying;
}

} // namespace game
