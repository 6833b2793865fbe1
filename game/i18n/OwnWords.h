#pragma once
// Texts the game shows beyond the fixed words of the screens (Word.h), in the same five
// languages. They live apart so that the word table stays exactly as players know it. The
// browser's page asks for some by number (web/shell.html: 1-3, 22 and 23), so a new word goes
// at the end and none is ever renumbered.
#include "engine/data/FieldCodec.h"
#include "game/i18n/Language.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace game::i18n {

enum ownWord : int32_t {
    ProgressNotSaved = 0, // the disk refuses the store's writes
    OpenElsewhere = 1,    // a browser tab finds the game already playing in another one
    PlayHere = 2,         // the button that moves the game into this tab
    MovedElsewhere = 3,   // the tab the game moved away from
    Assists = 4,          // the settings page of assists, and the button that opens it
    GameSpeed = 5,
    OneButtonJump = 6,
    TurboSwitch = 7,
    ReducedMotion = 8,
    ButtonSize = 9,
    LeftHanded = 10,
    Controls = 11, // the settings page that binds keys and pad buttons to the run's actions
    JumpControl = 12,
    TurboControl = 13,
    BackControl = 14,
    KeyboardColumn = 15,
    GamepadColumn = 16,
    DefaultControls = 17, // puts every binding back as it came
    PressAKey = 18,       // a binding waiting for its new key
    PressAButton = 19,    // ... for its new pad button
    AlreadyBound = 20,    // refused: another action holds that key or button
    HideGhost = 21,       // the switch that hides the ghost of the best run
    TurnSideways = 22,    // a phone held upright in the browser: the game plays sideways only
    ReloadThePage = 23,   // the browser's page failed under the game
};

inline constexpr int32_t NumberOfOwnWords = 24;

using OwnWordTable = std::array<std::string_view, NumberOfLanguages * NumberOfOwnWords>;

extern const OwnWordTable ownWordTable;

// Any language outside the five falls back to the first, as the labels do.
std::string_view OwnWordText(int32_t lang, ownWord w);

} // namespace game::i18n

// Scene data names the word a label shows.
template <> struct engine::EnumNames<game::i18n::ownWord> {
    static constexpr std::array<std::string_view, game::i18n::NumberOfOwnWords> names{
        "ProgressNotSaved", "OpenElsewhere", "PlayHere",        "MovedElsewhere", "Assists",
        "GameSpeed",        "OneButtonJump", "TurboSwitch",     "ReducedMotion",  "ButtonSize",
        "LeftHanded",       "Controls",      "JumpControl",     "TurboControl",   "BackControl",
        "KeyboardColumn",   "GamepadColumn", "DefaultControls", "PressAKey",      "PressAButton",
        "AlreadyBound",     "HideGhost",     "TurnSideways",    "ReloadThePage"};
};
