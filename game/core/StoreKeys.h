#pragma once
// Every key the game keeps in the preference store, each spelled out here and nowhere else,
// with its kind and what the game takes it to hold while it has never been written. A key
// spelled twice can be misspelt once and then silently starts a second, empty value.
// docs/ARCHITECTURE.md lists the same keys in its store table; a test keeps the two equal.
#include "engine/device/PrefStore.h"
#include "engine/device/StoredTime.h"
#include "engine/input/InputCodes.h"

#include <cstdint>
#include <string>

namespace game::keys {

// An integer (flags are 1 or 0; only an exact 1 is on). A key's name is a string literal of
// this header, which lives as long as the program.
struct IntKey {
    const char* name;
    int32_t byDefault;
};
// A text; a never-written one reads as empty.
struct TextKey {
    const char* name;
};
// A moment that runs on while the game is closed: the locale's date-time text and its twin in
// UTC seconds (see engine/device/StoredTime.h). Never written, it stands for now.
struct TimeKey {
    TextKey text;
    TextKey utc;
    constexpr engine::StoredTimeKeys Keys() const { return {text.name, utc.name}; }
};

// The progress record, written whole by GameController after every change.
inline constexpr IntKey kInitialisedId{"initialisedId", 0};
inline constexpr IntKey kNumberOfCoins{"numberOfCoins", 0};
inline constexpr IntKey kNumberOfHealths{"numberOfHealths", 0};
inline constexpr IntKey kGrassRoadState{"grassRoadState", 0};
inline constexpr IntKey kStoneRoadState{"stoneRoadState", 0};
inline constexpr IntKey kDesertRoadState{"desertRoadState", 0};
inline constexpr IntKey kIcedRoadState{"icedRoadState", 0};
inline constexpr IntKey kAsphaltRoadState{"asphaltRoadState", 0};
inline constexpr IntKey kGrassRoadRecord{"grassRoadRecord", 0};
inline constexpr IntKey kStoneRoadRecord{"stoneRoadRecord", 0};
inline constexpr IntKey kDesertRoadRecord{"desertRoadRecord", 0};
inline constexpr IntKey kIcedRoadRecord{"icedRoadRecord", 0};
inline constexpr IntKey kAsphaltRoadRecord{"asphaltRoadRecord", 0};
inline constexpr IntKey kAudioState{"audioState", 0};
inline constexpr IntKey kSoundState{"soundState", 0};
inline constexpr IntKey kLanguage{"language", 0};
inline constexpr IntKey kFirstRunHint{"firstRunHint", 0};
// Hearts promised and not yet given: the graduation owes its ten from the moment the road is
// paid for until the last one is given over the following seconds, so a game closed between
// gets them at its next start.
inline constexpr IntKey kHealthsOwed{"healthsOwed", 0};

// Scene flow: 0 for a road run, 1 for a level run; 1 when the last run left through a menu.
inline constexpr IntKey kRoadType{"RoadType", 0};
inline constexpr IntKey kProbQuit{"ProbQuit", 0};

// Levels: the highest level open (the menu opens the first while none was passed), a first
// pass waiting for its lock to open, and the free start a passed level leaves.
inline constexpr IntKey kLevelAT{"levelAT", 1};
inline constexpr IntKey kIsPassed{"isPassed", 0};
inline constexpr IntKey kTicket{"Ticket", 0};

// Practice and tries: while the level page's practice switch is 1, a level starts as a
// practice run. Per level, the name followed by the level number ("levelTries3"): how often
// it was started for real, and how far its best try came towards the finish, in percent.
inline constexpr IntKey kPracticeOn{"practiceOn", 0};
inline constexpr IntKey kLevelTries{"levelTries", 0};
inline constexpr IntKey kLevelBest{"levelBest", 0};

// Heart regeneration.
inline constexpr TimeKey kNextEnergyTime{{"nextEnergyTime"}, {"nextEnergyTimeUtc"}};
inline constexpr TimeKey kLastAddedTime{{"lastAddedTime"}, {"lastAddedTimeUtc"}};

// Pop-ups and the tutorial's one-time events.
inline constexpr IntKey kFTime{"fTime", 0};
inline constexpr IntKey kNotGraduated{"notGraduated", 0};
inline constexpr IntKey kUserManual{"UserManual", 0};
inline constexpr IntKey kAdviser{"Adviser", 0};

// The rewarded advert's allowance and its window.
inline constexpr IntKey kRewTaken{"rewTaken", 0};
inline constexpr TimeKey kNextTime{{"nextTime"}, {"nextTimeUtc"}};
inline constexpr TimeKey kLastTime{{"lastTime"}, {"lastTimeUtc"}};

// Assists: each read where it acts, within its range.
inline constexpr IntKey kAssistSpeed{"assistSpeed", 100};
inline constexpr IntKey kAssistOneButton{"assistOneButton", 0};
inline constexpr IntKey kAssistTurboSwitch{"assistTurboSwitch", 0};
inline constexpr IntKey kReducedMotion{"reducedMotion", 0};
inline constexpr IntKey kButtonScale{"buttonScale", 100};
inline constexpr IntKey kLeftHanded{"leftHanded", 0};

// Controls: the keyboard key (a key number) and the pad button of each run action.
inline constexpr IntKey kKeyJump{"keyJump", engine::keycode::Space};
inline constexpr IntKey kKeyTurbo{"keyTurbo", engine::keycode::LeftShift};
inline constexpr IntKey kKeyPause{"keyPause", engine::keycode::P};
inline constexpr IntKey kKeyBack{"keyBack", engine::keycode::Escape};
inline constexpr IntKey kPadJump{"padJump", engine::padbutton::A};
inline constexpr IntKey kPadTurbo{"padTurbo", engine::padbutton::X};
inline constexpr IntKey kPadPause{"padPause", engine::padbutton::Start};
inline constexpr IntKey kPadBack{"padBack", engine::padbutton::B};

// The ghost of the best run: hidden when 1. The best run of each level and road is a text
// under the prefix and the scene's name ("ghostRunLevel3"; see game/run/GhostKeys.h), and one
// that could not be read is set aside under that key and "Damaged".
inline constexpr IntKey kGhostHidden{"ghostHidden", 0};
inline constexpr const char* kGhostRunPrefix = "ghostRun";
inline constexpr const char* kGhostRunAsideSuffix = "Damaged";

// The desktop program's window: full screen when 1.
inline constexpr IntKey kFullScreen{"fullScreen", 0};

// Every key above, for the check against the documentation's store table. A new key goes here
// too.
enum class KeyKind { Integer, Text };
struct KeyRow {
    const char* name;
    KeyKind kind;
    int32_t byDefault;
};
constexpr KeyRow Row(IntKey key) {
    return {key.name, KeyKind::Integer, key.byDefault};
}
constexpr KeyRow Row(TextKey key) {
    return {key.name, KeyKind::Text, 0};
}
inline constexpr KeyRow kEveryKey[] = {
    Row(kInitialisedId),
    Row(kNumberOfCoins),
    Row(kNumberOfHealths),
    Row(kGrassRoadState),
    Row(kStoneRoadState),
    Row(kDesertRoadState),
    Row(kIcedRoadState),
    Row(kAsphaltRoadState),
    Row(kGrassRoadRecord),
    Row(kStoneRoadRecord),
    Row(kDesertRoadRecord),
    Row(kIcedRoadRecord),
    Row(kAsphaltRoadRecord),
    Row(kAudioState),
    Row(kSoundState),
    Row(kLanguage),
    Row(kFirstRunHint),
    Row(kHealthsOwed),
    Row(kRoadType),
    Row(kProbQuit),
    Row(kLevelAT),
    Row(kIsPassed),
    Row(kTicket),
    Row(kPracticeOn),
    Row(kLevelTries),
    Row(kLevelBest),
    Row(kNextEnergyTime.text),
    Row(kNextEnergyTime.utc),
    Row(kLastAddedTime.text),
    Row(kLastAddedTime.utc),
    Row(kFTime),
    Row(kNotGraduated),
    Row(kUserManual),
    Row(kAdviser),
    Row(kRewTaken),
    Row(kNextTime.text),
    Row(kNextTime.utc),
    Row(kLastTime.text),
    Row(kLastTime.utc),
    Row(kAssistSpeed),
    Row(kAssistOneButton),
    Row(kAssistTurboSwitch),
    Row(kReducedMotion),
    Row(kButtonScale),
    Row(kLeftHanded),
    Row(kKeyJump),
    Row(kKeyTurbo),
    Row(kKeyPause),
    Row(kKeyBack),
    Row(kPadJump),
    Row(kPadTurbo),
    Row(kPadPause),
    Row(kPadBack),
    Row(kGhostHidden),
    Row(kFullScreen),
};

// The value the game takes an integer key to hold: the stored one, or the key's default while
// it has never been written.
inline int32_t Read(const engine::PrefStore& prefs, IntKey key) {
    return prefs.HasKey(key.name) ? prefs.GetInt(key.name) : key.byDefault;
}

} // namespace game::keys
