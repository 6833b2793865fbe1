#pragma once
// How loud the game's sounds are made and what the check allows. Music plays under the
// effects (its sound sources at 0.6), so an effect at its target still stands out above it.
#include <string_view>

namespace synth {

constexpr double kMusicLufs = -16;
constexpr double kEffectLufs = -18;
constexpr double kLoudnessTolerance = 1; // LU either side of the target
constexpr double kHighBandHz = 18000;    // nothing up here ...
constexpr double kHighBandMostDb = -60;  // ... within 60 dB of the strongest line
constexpr float kCeiling = 0.89f;        // about -1 dBFS, room for the decoder's overshoot

inline bool IsMusic(std::string_view name) {
    return name.substr(0, 6) == "music_";
}
inline double TargetLufs(std::string_view name) {
    return IsMusic(name) ? kMusicLufs : kEffectLufs;
}

} // namespace synth
