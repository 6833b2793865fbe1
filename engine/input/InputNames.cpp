/*
 * Turns key and button numbers into text to show, with "?" for numbers out of range or without a
 * name. Key names come from SDL, button names from a table here.
 */
#include "engine/input/InputNames.h"

#include "engine/input/InputCodes.h"

#include <SDL.h>
#include <array>
#include <string_view>

namespace engine {

// The numbers are passed to SDL as they are, so they must equal its own; a difference fails the
// build.
static_assert(keycode::P == SDL_SCANCODE_P && keycode::Escape == SDL_SCANCODE_ESCAPE &&
              keycode::Space == SDL_SCANCODE_SPACE && keycode::Right == SDL_SCANCODE_RIGHT &&
              keycode::Up == SDL_SCANCODE_UP && keycode::LeftShift == SDL_SCANCODE_LSHIFT &&
              keycode::RightShift == SDL_SCANCODE_RSHIFT &&
              keycode::PhoneBack == SDL_SCANCODE_AC_BACK && keycode::Count == SDL_NUM_SCANCODES);
static_assert(padbutton::A == SDL_CONTROLLER_BUTTON_A && padbutton::B == SDL_CONTROLLER_BUTTON_B &&
              padbutton::X == SDL_CONTROLLER_BUTTON_X &&
              padbutton::Start == SDL_CONTROLLER_BUTTON_START &&
              padbutton::Count == SDL_CONTROLLER_BUTTON_MAX &&
              padaxis::RightTrigger == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

std::string KeyName(int key) {
    if (key <= 0 || key >= keycode::Count) return "?";
    const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(key));
    // SDL gives an empty string, not null, for a scancode without a name.
    return name && *name ? name : "?";
}

// The table is indexed by button number, so its order must follow SDL's: 6 gives "Start" and 9
// gives "LB".
std::string PadButtonName(int button) {
    // As the buttons are printed on most pads; SDL's own names are lower-case words.
    constexpr std::array<std::string_view, padbutton::Count> names{
        "A",  "B",    "X",    "Y",     "Back", "Guide", "Start", "LS", "RS", "LB",      "RB",
        "Up", "Down", "Left", "Right", "Misc", "P1",    "P2",    "P3", "P4", "Touchpad"};
    if (button < 0 || button >= padbutton::Count) return "?";
    return std::string(names[static_cast<std::size_t>(button)]);
}

} // namespace engine
