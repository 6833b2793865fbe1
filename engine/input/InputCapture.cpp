#include "engine/input/InputCapture.h"

#include "engine/core/EngineState.h"

#include <utility>

namespace engine {

namespace {
struct CaptureState {
    InputCaptureHandler handler;
};
InputCaptureHandler& CaptureHandler() {
    return EngineState<CaptureState>().handler;
}
} // namespace

void CaptureNextInput(InputCaptureHandler handler) {
    CaptureHandler() = std::move(handler);
}

void CancelInputCapture() {
    CaptureHandler() = nullptr;
}

bool CapturingInput() {
    return static_cast<bool>(CaptureHandler());
}

bool OfferToCapture(CapturedInput input) {
    if (!CaptureHandler()) return false;
    // The handler may start the next capture itself, so it is taken off first.
    InputCaptureHandler handler = std::move(CaptureHandler());
    CaptureHandler() = nullptr;
    if (handler(input)) return true;
    if (!CaptureHandler()) CaptureHandler() = std::move(handler);
    return false;
}

} // namespace engine
