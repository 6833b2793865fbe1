#pragma once
// Which controller inputs stand for which game keys. The engine opens the controllers and
// reads them through SDL's game controller database, so every pad reports the same named
// buttons (A, B, X, Start, the triggers) whatever its make; the game says what they mean.
#include <vector>

namespace engine {

struct GamepadMapping {
    struct Button {
        int button; // SDL_GameControllerButton
        int key;    // GameKey
    };
    struct Trigger {
        int axis; // SDL_GameControllerAxis (a trigger: 0 at rest, 32767 fully pulled)
        int key;  // GameKey
    };
    std::vector<Button> buttons;
    std::vector<Trigger> triggers;
    // Buttons that act as the phone's back key.
    std::vector<int> backButtons;
};

// Replaces the mapping (the default maps nothing).
void SetGamepadMapping(GamepadMapping mapping);
const GamepadMapping& CurrentGamepadMapping();

} // namespace engine
