#pragma once
// The background music: one long piece for each road and one for the menu, each with its own
// key, tempo and instruments, an intro and sections that come back varied, in stereo with a
// little room, looping without a seam.
#include "tools/audio/Effects.h"

#include <vector>

namespace synth {

std::vector<Clip> MakeMusic();

} // namespace synth
