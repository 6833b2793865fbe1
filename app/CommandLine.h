#pragma once
// The sprintway program's flags. Tests, content checks and benchmarks drive the game through
// them, so their spelling is part of the program's interface.
#include "engine/data/ComponentRegistry.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

struct ScriptedPress {
    long frame = 0;
    std::string object;    // path, as in scene data
    std::string component; // registered type name
    std::string operation;
    engine::OperationArg arg;
};

struct ScheduledScreenshot {
    std::string file;
    long frame = 0;
};

// A store value given with --set-pref: an integer when the text is one, else the text.
struct PresetPref {
    std::string key;
    std::variant<int, std::string> value;
};

// Uneven frames for tests: each frame's step drawn from [min, max] seconds by a generator
// started from `seed`, so a run can be repeated exactly.
struct JitteredStep {
    float min = 0;
    float max = 0;
    unsigned seed = 1;
};

struct CommandLine {
    bool headless = false;
    std::string scene; // name or build index; empty: the first scene of the build list
    long frames = -1;  // negative: until quit
    std::optional<float> dt;
    std::optional<JitteredStep> jitter;
    std::string prefs;
    std::string assets;
    std::string logFile;
    std::vector<ScriptedPress> presses;
    std::vector<ScheduledScreenshot> screenshots;
    std::vector<long> backFrames; // frames in which the back key (Escape) is held
    int width = 1920;
    int height = 1080;
    bool fullScreen = false; // the window opens full screen
    bool printPrefs = false;
    bool stats = false;
    bool autoplay = false;
    // How the autopilot uses the jump button: "holds" (as long as each jump needs, with
    // turbo) or "taps" (one frame per jump and never turbo, the one-button player).
    std::string autoplayStyle = "holds";
    // What the autopilot starts from the main menu: grass, desert, iced, asphalt, level:N,
    // unlock:ROAD or buy:1|3|5, or ads:N to watch N rewarded adverts; empty: nothing.
    std::string autoplayMenu;
    std::string clock; // local start time YYYY-MM-DDTHH:MM:SS; empty: the real clock
    std::vector<PresetPref> setPrefs;
    bool help = false;
    // The local advert network's behaviour and the device's reachability (for tests).
    std::string ads = "fill";
    std::optional<bool> network;      // nothing: as the environment says
    long networkOffUntilFrame = 0;    // off until this frame, then as above
    std::string record;               // write the run of this program run to this file
    std::string replay;               // play this recorded run instead of the player
    bool replayOnThisContent = false; // play it even where its scene's content has changed
};

// Parses argv; on a bad flag returns nothing and sets *error to one line.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* error);
const char* UsageText();
