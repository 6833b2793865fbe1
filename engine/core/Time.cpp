/*
 * Keeps the clock the rest of the engine reads. BeginFrame moves game time and the frame count on;
 * fixed time, input time and interpolation are only stored here, as their setters hand them in.
 */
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
TimeState& Clock() {
    return EngineState<TimeState>();
}
} // namespace

float Time::DeltaTime() {
    return Clock().scaledStep;
}
float Time::UnscaledDeltaTime() {
    return Clock().realStep;
}
float Time::TimeScale() {
    return Clock().timeScale;
}
void Time::SetTimeScale(float scale) {
    Clock().timeScale = scale < 0 ? 0 : scale;
}
double Time::GameTime() {
    return Clock().gameTime;
}
long Time::FrameCount() {
    return Clock().frames;
}

float Time::FixedDeltaTime() {
    return kFixedStepSeconds;
}
double Time::FixedTime() {
    return Clock().fixedTime;
}
double Time::InputTime() {
    // A separate flag marks whether an input time is set, since 0 is itself a valid time.
    return Clock().inputTimeSet ? Clock().inputTime : Clock().gameTime;
}
float Time::Interpolation() {
    return Clock().interpolation;
}
void Time::SetFixedTime(double time) {
    Clock().fixedTime = time;
}
void Time::SetInputTime(double time) {
    Clock().inputTime = time;
    Clock().inputTimeSet = true;
}
void Time::ClearInputTime() {
    Clock().inputTimeSet = false;
}
void Time::SetInterpolation(float alpha) {
    Clock().interpolation = alpha;
}

// A real step of 0.02 at scale 0.5 adds 0.01 to game time; at scale 0 only frames are counted. A
// scale changed during a frame first counts at the next call.
void Time::BeginFrame(float realStep) {
    Clock().realStep = realStep;
    Clock().scaledStep = realStep * Clock().timeScale;
    Clock().gameTime += Clock().scaledStep;
    ++Clock().frames;
}

} // namespace engine
