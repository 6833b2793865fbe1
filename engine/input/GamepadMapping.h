#pragma once
// Which controller inputs stand for which game keys. The engine opens the controllers and
// reads them through SDL's game controller database, so every pad reports the same named
// buttons (A, B, X, Start, the triggers) whatever its make; the game says what they mean.
#include <vector>

namespace engine {

// A pad's named inputs, numbered as SDL's game controller database numbers them (Gamepads.cpp
// checks), so the game names them without including the platform's headers.
constexpr int PadA = 0, PadB = 1, PadX = 2, PadY = 3, PadBack = 4, PadStart = 6; // buttons
constexpr int PadTriggerLeft = 4, PadTriggerRight = 5;                           // axes

struct GamepadMapping {
    struct Button {
        int button; // PadA, PadB...
        int key;    // GameKey
    };
    struct Trigger {
        int axis; // PadTriggerLeft or PadTriggerRight (a trigger: 0 at rest, 32767 fully pulled)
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
