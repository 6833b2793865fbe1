#include "tools/audio/Music.h"

namespace synth {

std::vector<Clip> MakeMusic() {
    return {};
}

} // namespace synth
