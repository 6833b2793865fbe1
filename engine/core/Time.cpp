#include "engine/core/Time.h"

namespace engine {
namespace {
struct TimeState {
    float timeScale = 1.0f;
    float realStep = 0;
    float scaledStep = 0;
    double gameTime = 0;
    long frames = 0;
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
