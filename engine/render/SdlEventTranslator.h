#pragma once
// Turns SDL's window, touch, mouse and key events into the engine's input: every finger on
// its own, the mouse as one more pointer, the back key, the run keys, and going to the
// background. Kept apart from the window so tests can feed it events directly.
#include "engine/core/Math.h"

#include <functional>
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

private:
    void Key(int scancode, bool down, InputState& input);
    void GoToBackground(InputState& input);
    std::set<int> jumpKeys_;
    std::set<int> turboKeys_;
    std::set<int> backKeys_;
};

} // namespace engine
