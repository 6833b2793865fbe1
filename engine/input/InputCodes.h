#pragma once
// Keyboard keys and controller buttons by number, so the game can name the ones it binds
// without a platform header. Keys are USB usage numbers (SDL's scancodes, the same on every
// layout: the key where Q is on an English keyboard is 20 everywhere); buttons are the
// named buttons every controller reports (SDL's game controller buttons).
namespace engine {

namespace keycode {
constexpr int P = 19;
constexpr int Escape = 41;
constexpr int Space = 44;
constexpr int Right = 79;
constexpr int Up = 82;
constexpr int LeftShift = 225;
constexpr int RightShift = 229;
constexpr int PhoneBack = 270; // a phone's own back key, not on a keyboard
// Every key number lies below this.
constexpr int Count = 512;
} // namespace keycode

namespace padbutton {
constexpr int A = 0;
constexpr int B = 1;
constexpr int X = 2;
constexpr int Start = 6;
// Every button number lies below this.
constexpr int Count = 21;
} // namespace padbutton

namespace padaxis {
constexpr int RightTrigger = 5;
} // namespace padaxis

} // namespace engine
