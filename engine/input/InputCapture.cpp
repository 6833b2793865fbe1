#include "engine/input/InputCapture.h"

#include "engine/core/EngineState.h"

#include <utility>

namespace engine {

namespace {
struct CaptureState {
    InputCaptureHandler handler;
};
InputCaptureHandler& Handler() {
    return EngineState<CaptureState>().handler;
}
} // namespace

void CaptureNextInput(InputCaptureHandler handler) {
    Handler() = std::move(handler);
}

void CancelInputCapture() {
    Handler() = nullptr;
}

bool CapturingInput() {
    return static_cast<bool>(Handler());
}

bool OfferToCapture(CapturedInput input) {
    if (!Handler()) return false;
    // The handler may start the next capture itself, so it is taken off first.
    InputCaptureHandler handler = std::move(Handler());
    Handler() = nullptr;
    if (handler(input)) return true;
    if (!Handler()) Handler() = std::move(handler);
    return false;
}

} // namespace engine
