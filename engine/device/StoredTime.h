#pragma once
// A moment that must run on while the game is closed, kept in the preference store twice: as
// a date-time text in the player's locale (what the game and its files have always read) and
// beside it as UTC seconds in decimal, which no change of locale or time zone can misread.
// The twin is read first; the text only where a store from before the twin has none.
#include "engine/device/Clock.h"

#include <chrono>
#include <optional>
#include <string>

namespace engine {

class PrefStore;

struct StoredTimeKeys {
    const char* text; // the locale's date-time text, nextTime
    const char* utc;  // its twin, nextTimeUtc
};

// How far a stored time may be trusted, and what it stands for when it may not.
struct StoredTimeTrust {
    // Furthest a stored time may lie ahead of now: a clock set back by a few hours keeps its
    // long wait, one that was set years ahead does not lock the game for years.
    std::chrono::seconds furthestAhead;
    // What a time that is unreadable, more than a century away or too far ahead stands for,
    // counted from now: a whole period for a due time (so it never hands out what it guarded),
    // nothing for the time something last happened.
    std::chrono::seconds untrustedFromNow;
};

// Missing under both keys: now (a first start). Otherwise the twin, or the text where there is
// no twin, within the trust given; what is not trusted is logged once.
WallTime ReadStoredTime(const PrefStore& prefs, StoredTimeKeys keys, const StoredTimeTrust& trust,
                        WallTime now);
// Writes the text and its twin.
void WriteStoredTime(PrefStore& prefs, StoredTimeKeys keys, WallTime time);

// UTC seconds in decimal, and back: empty for anything but an optional minus and digits that
// fit the clock.
std::string UtcSecondsText(WallTime time);
std::optional<WallTime> ParseUtcSeconds(const std::string& text);

} // namespace engine
