#pragma once
// Local date and time as text in the player's locale's short date, a space, and the time to
// the second ("05.03.2024 14:07:09" in German, "03/05/2024 02:07:09 PM" in US English).
// Used for due times that must run on while the game is closed.
#include "engine/device/Clock.h"

#include <optional>
#include <string>

namespace engine {

// Formats in the locale set by SetDateTimeLocale (default: the player's, from the
// environment; "C" when that locale is not installed).
std::string FormatDateTime(WallTime time);
// Reads text written by FormatDateTime. Empty when the text is not a whole, plausible date
// and time in that locale.
std::optional<WallTime> ParseDateTime(const std::string& text);
// The same, but a locale that writes two-digit years ("03/05/69") has them read in the
// century nearest `near` rather than the C library's fixed 1969 to 2068.
std::optional<WallTime> ParseDateTimeNear(const std::string& text, WallTime near);
// The game's reading: an empty or unreadable text means the current time; an unreadable
// one is logged once.
WallTime ReadDateTimeOrNow(const std::string& text);
// The same with the current time taken from `clock` instead of the engine's.
WallTime ReadDateTimeOrNow(const std::string& text, const Clock& clock);

// Locale name such as "de_DE.UTF-8"; returns false (and keeps the old one) if missing.
bool SetDateTimeLocale(const std::string& name);
// The locale the texts are written in now.
std::string DateTimeLocale();
// The player's locale as the environment names it (LC_ALL, then LC_TIME, then LANG), or "C"
// when none is set or the one named is not installed.
std::string DateTimeLocaleFromEnvironment();

} // namespace engine
