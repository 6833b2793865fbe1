#include "engine/core/Time.h"

#include "engine/physics/Physics2D.h"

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
TimeState state;
} // namespace

float Time::DeltaTime() {
    return state.scaledStep;
}
float Time::UnscaledDeltaTime() {
    return state.realStep;
}
float Time::TimeScale() {
    return state.timeScale;
}
void Time::SetTimeScale(float scale) {
    state.timeScale = scale < 0 ? 0 : scale;
}
double Time::GameTime() {
    return state.gameTime;
}
long Time::FrameCount() {
    return state.frames;
}

float Time::FixedDeltaTime() {
    return Physics2D::kFixedStep;
}
double Time::FixedTime() {
    return state.fixedTime;
}
double Time::InputTime() {
    return state.inputTimeSet ? state.inputTime : state.gameTime;
}
float Time::Interpolation() {
    return state.interpolation;
}
void Time::SetFixedTime(double time) {
    state.fixedTime = time;
}
void Time::SetInputTime(double time) {
    state.inputTime = time;
    state.inputTimeSet = true;
}
void Time::ClearInputTime() {
    state.inputTimeSet = false;
}
void Time::SetInterpolation(float alpha) {
    state.interpolation = alpha;
}

void Time::BeginFrame(float realStep) {
    state.realStep = realStep;
    state.scaledStep = realStep * state.timeScale;
    state.gameTime += state.scaledStep;
    ++state.frames;
}

void Time::Reset() {
    state = TimeState{};
}

} // namespace engine
