#include "engine/render/SdlEventTranslator.h"

#include "engine/input/InputState.h"
#include "engine/input/KeyHandler.h"

#include <SDL.h>

namespace engine {

namespace {
bool IsJump(int scancode) {
    return scancode == SDL_SCANCODE_SPACE || scancode == SDL_SCANCODE_UP;
}
bool IsTurbo(int scancode) {
    return scancode == SDL_SCANCODE_LSHIFT || scancode == SDL_SCANCODE_RSHIFT ||
           scancode == SDL_SCANCODE_RIGHT;
}
bool IsBack(int scancode) {
    return scancode == SDL_SCANCODE_ESCAPE || scancode == SDL_SCANCODE_AC_BACK;
}

// Tracks one run key made of several keyboard keys: it is held while any of them is, and
// the game hears only the first press and the last release.
void Track(std::set<int>& held, int scancode, bool down, int gameKey) {
    bool wasHeld = !held.empty();
    if (down)
        held.insert(scancode);
    else
        held.erase(scancode);
    bool isHeld = !held.empty();
    if (isHeld != wasHeld) NotifyKey(gameKey, isHeld);
}

Vec2 Scaled(float x, float y, Vec2 screenSize, Vec2 windowSize) {
    float sx = windowSize.x > 0 ? screenSize.x / windowSize.x : 1;
    float sy = windowSize.y > 0 ? screenSize.y / windowSize.y : 1;
    return {x * sx, y * sy};
}
} // namespace

void SdlEventTranslator::Key(int scancode, bool down, InputState& input) {
    if (IsJump(scancode)) Track(jumpKeys_, scancode, down, KeyJump);
    if (IsTurbo(scancode)) Track(turboKeys_, scancode, down, KeyTurbo);
    if (IsBack(scancode)) {
        if (down)
            backKeys_.insert(scancode);
        else
            backKeys_.erase(scancode);
        input.SetBackHeld(!backKeys_.empty());
    }
}

void SdlEventTranslator::ReleaseKeys() {
    if (!jumpKeys_.empty()) NotifyKey(KeyJump, false);
    if (!turboKeys_.empty()) NotifyKey(KeyTurbo, false);
    jumpKeys_.clear();
    turboKeys_.clear();
}

// Keys released while the window is not focused never report their release, so everything
// held counts as released now.
void SdlEventTranslator::GoToBackground(InputState& input) {
    ReleaseKeys();
    backKeys_.clear();
    input.SetBackHeld(false);
    if (onBackground) onBackground();
}

bool SdlEventTranslator::Handle(const SDL_Event& event, InputState& input, Vec2 screenSize,
                                Vec2 windowSize) {
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Mouse clicks turned into touches would count the mouse twice.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        long id = static_cast<long>(event.tfinger.fingerId);
        Vec2 at{event.tfinger.x * screenSize.x, event.tfinger.y * screenSize.y};
        if (event.type == SDL_FINGERDOWN)
            input.PointerDown(id, at);
        else if (event.type == SDL_FINGERMOTION)
            input.PointerMove(id, at);
        else
            input.PointerUp(id, at);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as made-up clicks; the finger events above already count them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            break;
        if (event.type == SDL_MOUSEBUTTONDOWN)
            input.PointerDown(-1, Scaled(event.button.x, event.button.y, screenSize, windowSize));
        else
            input.PointerUp(-1, Scaled(event.button.x, event.button.y, screenSize, windowSize));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK))
            break;
        input.PointerMove(-1, Scaled(event.motion.x, event.motion.y, screenSize, windowSize));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat would press the jump button again and again while it is held.
        if (event.key.repeat) break;
        Key(event.key.keysym.scancode, event.type == SDL_KEYDOWN, input);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) GoToBackground(input);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        GoToBackground(input);
        break;
    default:
        break;
    }
    return true;
}

} // namespace engine
