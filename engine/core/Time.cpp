#include "engine/core/Time.h"

#include "engine/core/EngineState.h"

namespace engine {
namespace {
struct TimeState {
    float timeScale = 1.0f;
    float realStep = 0;
    float scaledStep = 0;
    double gameTime = 0;
    long frames = 0;
    double fixedTime = 0;
    double inputTime = 0;
    bool inputTimeSet = false;
    float interpolation = 1;
};
TimeState& State() {
    return EngineState<TimeState>();
}
} // namespace

float Time::DeltaTime() {
    return State().scaledStep;
}
float Time::UnscaledDeltaTime() {
    return State().realStep;
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = scale < 0 ? 0 : scale;
}
double Time::GameTime() {
    return State().gameTime;
}
long Time::FrameCount() {
    return State().frames;
}

float Time::FixedDeltaTime() {
    return kFixedStepSeconds;
}
double Time::FixedTime() {
    return State().fixedTime;
}
double Time::InputTime() {
    return State().inputTimeSet ? State().inputTime : State().gameTime;
}
float Time::Interpolation() {
    return State().interpolation;
}
void Time::SetFixedTime(double time) {
    State().fixedTime = time;
}
void Time::SetInputTime(double time) {
    State().inputTime = time;
    State().inputTimeSet = true;
}
void Time::ClearInputTime() {
    State().inputTimeSet = false;
}
void Time::SetInterpolation(float alpha) {
    State().interpolation = alpha;
}

void Time::BeginFrame(float realStep) {
    State().realStep = realStep;
    State().scaledStep = realStep * State().timeScale;
    State().gameTime += State().scaledStep;
    ++State().frames;
}

} // namespace engine
