#pragma once
// Taking the next key or controller button pressed, for a settings page that binds an action
// to it: while a capture waits, the next press goes to it alone (it moves nothing in the
// game), and the capture ends. A phone's own back key is never captured.
#include <functional>

namespace engine {

struct CapturedInput {
    enum Device { Keyboard, Gamepad };
    Device device = Keyboard;
    int code = 0; // a key number or a button number (InputCodes.h)
};

// The handler hears the next press. It returns whether it took it: a press it leaves (a key
// when it waits for a button, say) goes on to the game as usual and the capture waits on.
using InputCaptureHandler = std::function<bool(CapturedInput)>;

void CaptureNextInput(InputCaptureHandler handler);
void CancelInputCapture();
bool CapturingInput();
// The input backends offer each press here first; true when a capture took it.
bool OfferToCapture(CapturedInput input);

} // namespace engine
