#pragma once
// Turns SDL's window, touch, mouse, key and game controller events into the engine's input:
// every finger on its own, the mouse as one more pointer, the back key, the run keys, and
// going to the background. Kept apart from the window so tests can feed it events directly.
#include "engine/core/Math.h"
#include "engine/input/Gamepads.h"

#include <functional>
#include <map>
#include <set>

union SDL_Event;

namespace engine {

class InputState;

class SdlEventTranslator {
public:
    // Called when the window loses focus or the app is about to go to the background,
    // after the held run keys have been released.
    std::function<void()> onBackground;

    // Feeds one event into `input`. screenSize is the drawing size in pixels, windowSize the
    // size mouse coordinates are given in (they differ on high-density screens and when the
    // window was scaled). Returns false when the event asks the program to close.
    bool Handle(const SDL_Event& event, InputState& input, Vec2 screenSize, Vec2 windowSize);

    // Reports every held run key as released (focus lost, shutting down).
    void ReleaseKeys();
    // Closes the open game controllers (before SDL's controller subsystem stops).
    void CloseGamepads() { pads_.CloseAll(); }
    const Gamepads& Pads() const { return pads_; }

private:
    void Key(int scancode, bool down, InputState& input);
    void PadButton(int pad, int button, bool down, InputState& input);
    void PadAxis(int pad, int axis, int value);
    void PadRemoved(int pad, InputState& input);
    // A game key is held while any of its sources (keyboard keys, pad buttons) is held, and
    // the game hears only the first press and the last release.
    void Hold(int gameKey, int source, bool down);
    void HoldBack(int source, bool down, InputState& input);
    void GoToBackground(InputState& input);
    std::map<int, std::set<int>> held_;
    std::set<int> backSources_;
    Gamepads pads_;
};

} // namespace engine
