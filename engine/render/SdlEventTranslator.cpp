#include "engine/render/SdlEventTranslator.h"

#include "engine/input/GamepadMapping.h"
#include "engine/input/InputCapture.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyHandler.h"
#include "engine/input/KeyboardMapping.h"

#include <SDL.h>
#include <vector>

namespace engine {

namespace {
bool IsBack(int scancode) {
    if (scancode == SDL_SCANCODE_AC_BACK) return true;
    for (int key : CurrentKeyboardMapping().backKeys)
        if (key == scancode) return true;
    return false;
}

// Pad inputs are told apart from keyboard scancodes (below 512) and from each other.
int PadSource(int pad, int input) {
    return (1 << 20) | (pad << 8) | input;
}
bool FromPad(int source, int pad) {
    return (source >> 8) == ((1 << 12) | pad);
}
// Trigger axes are analogue (0 at rest to 32767): pulled past about a third counts as held,
// let back under a sixth as released, so a finger resting on the trigger does not flicker.
constexpr int kTriggerPressed = 12000;
constexpr int kTriggerReleased = 6000;
constexpr int kAxisInputs = 64;

Vec2 Scaled(float x, float y, Vec2 screenSize, Vec2 windowSize) {
    float sx = windowSize.x > 0 ? screenSize.x / windowSize.x : 1;
    float sy = windowSize.y > 0 ? screenSize.y / windowSize.y : 1;
    return {x * sx, y * sy};
}
} // namespace

void SdlEventTranslator::Hold(int gameKey, int source, bool down) {
    std::set<int>& sources = held_[gameKey];
    const bool wasHeld = !sources.empty();
    if (down)
        sources.insert(source);
    else
        sources.erase(source);
    const bool isHeld = !sources.empty();
    if (isHeld != wasHeld) NotifyKey(gameKey, isHeld);
}

void SdlEventTranslator::HoldBack(int source, bool down, InputState& input) {
    // The back key is also the pause key: what it does depends on the screen (a menu offers
    // to close the game, a run pauses), and each screen listens for the one it needs.
    Hold(KeyPause, source, down);
    if (down)
        backSources_.insert(source);
    else
        backSources_.erase(source);
    input.SetBackHeld(!backSources_.empty());
}

void SdlEventTranslator::Key(int scancode, bool down, InputState& input) {
    // A key taken for a binding does nothing else; its release finds it not held.
    if (down && scancode != SDL_SCANCODE_AC_BACK &&
        OfferToCapture({CapturedInput::Keyboard, scancode}))
        return;
    for (const auto& k : CurrentKeyboardMapping().keys)
        if (k.key == scancode) Hold(k.gameKey, scancode, down);
    if (IsBack(scancode)) HoldBack(scancode, down, input);
}

void SdlEventTranslator::PadButton(int pad, int button, bool down, InputState& input) {
    if (down && OfferToCapture({CapturedInput::Gamepad, button})) return;
    const GamepadMapping& mapping = CurrentGamepadMapping();
    for (const auto& b : mapping.buttons)
        if (b.button == button) Hold(b.key, PadSource(pad, button), down);
    for (int back : mapping.backButtons)
        if (back == button) HoldBack(PadSource(pad, button), down, input);
}

void SdlEventTranslator::PadAxis(int pad, int axis, int value) {
    const int source = PadSource(pad, kAxisInputs + axis);
    for (const auto& t : CurrentGamepadMapping().triggers) {
        if (t.axis != axis) continue;
        const bool held = held_[t.key].count(source) > 0;
        if (!held && value >= kTriggerPressed) Hold(t.key, source, true);
        if (held && value <= kTriggerReleased) Hold(t.key, source, false);
    }
}

// A pad pulled out never reports its buttons coming up: what it held is let go, and a run
// pauses, as it does when the window loses focus, so the player can pick up the pad again.
void SdlEventTranslator::PadRemoved(int pad, InputState& input) {
    if (!pads_.IsOpen(pad)) return;
    pads_.Close(pad);
    for (auto& [key, sources] : held_) {
        std::vector<int> fromPad;
        for (int source : sources)
            if (FromPad(source, pad)) fromPad.push_back(source);
        for (int source : fromPad)
            Hold(key, source, false);
    }
    std::vector<int> backFromPad;
    for (int source : backSources_)
        if (FromPad(source, pad)) backFromPad.push_back(source);
    for (int source : backFromPad)
        HoldBack(source, false, input);
    GoToBackground(input);
}

void SdlEventTranslator::ReleaseKeys() {
    for (auto& [key, sources] : held_) {
        if (!sources.empty()) NotifyKey(key, false);
        sources.clear();
    }
}

// Keys released while the window is not focused never report their release, so everything
// held counts as released now.
void SdlEventTranslator::GoToBackground(InputState& input) {
    ReleaseKeys();
    backSources_.clear();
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
    case SDL_MOUSEWHEEL:
        input.Wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                    : event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat would press the jump button again and again while it is held.
        if (event.key.repeat) break;
        Key(event.key.keysym.scancode, event.type == SDL_KEYDOWN, input);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        pads_.Open(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        PadRemoved(event.cdevice.which, input);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (pads_.IsOpen(event.cbutton.which))
            PadButton(event.cbutton.which, event.cbutton.button,
                      event.type == SDL_CONTROLLERBUTTONDOWN, input);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (pads_.IsOpen(event.caxis.which))
            PadAxis(event.caxis.which, event.caxis.axis, event.caxis.value);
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
