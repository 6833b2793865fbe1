#pragma once
// Desktop keys and controller buttons that stand in for the on-screen run buttons. The window
// backend reports each press and release once; the game installs a handler that calls the runner's
// button operations, so holding a key works like holding the button.
#include <functional>

namespace engine {

enum GameKey : int {
    KeyJump = 0,  // space or the up arrow
    KeyTurbo = 1, // either shift key or the right arrow
    KeyPause = 2, // a game controller's Start button, or the back key (Escape, a phone's back)
};

using KeyHandler = std::function<void(int key, bool down)>;

// Replaces the handler (an empty one ignores keys).
void SetKeyHandler(KeyHandler handler);
// Tells the handler, if any, that a key went down or up.
void NotifyKey(int key, bool down);

} // namespace engine
