#pragma once
// The game's sound effects: short, centred, all from the same few instruments (a square lead,
// a triangle body, a struck bell, filtered noise), so they sound like one game.
#include "tools/audio/Synth.h"

#include <string>
#include <vector>

namespace synth {

struct Clip {
    std::string name; // the file's name without ".ogg", e.g. "coin"
    Stereo sound;
};

std::vector<Clip> MakeEffects();

} // namespace synth
