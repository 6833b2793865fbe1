#include "engine/audio/SilentAudioDevice.h"

#include "engine/audio/OggVorbisInfo.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <iterator>

namespace engine {

double SilentAudioDevice::ClipSeconds(const std::string& clip) {
    auto known = lengths_.find(clip);
    if (known != lengths_.end()) return known->second < 0 ? 0 : known->second;
    double seconds = -1;
    std::string error = "cannot be read";
    if (auto bytes = ReadAsset(clip)) {
        if (auto length = ClipLengthSeconds(*bytes, &error)) seconds = *length;
    }
    // Remembered either way, so a bad clip is reported once and not read again.
    if (seconds < 0) Log::Debug("Sound clip \"" + clip + "\" cannot be played: " + error);
    lengths_.emplace(clip, seconds);
    return seconds < 0 ? 0 : seconds;
}

int SilentAudioDevice::Play(const std::string& clip, bool loop, float) {
    ClipSeconds(clip);
    if (lengths_[clip] < 0) return -1;
    // Finished clips are forgotten here, so the table stays as small as what is playing.
    const double now = Time::GameTime();
    for (auto it = playing_.begin(); it != playing_.end();)
        it = (!it->second.loop && it->second.endsAt <= now) ? playing_.erase(it) : std::next(it);
    if (nextHandle_ < 1) nextHandle_ = 1; // after two billion plays
    int handle = nextHandle_++;
    playing_[handle] = {now + lengths_[clip], loop};
    return handle;
}

void SilentAudioDevice::Stop(int handle) {
    playing_.erase(handle);
}

bool SilentAudioDevice::IsPlaying(int handle) const {
    auto it = playing_.find(handle);
    if (it == playing_.end()) return false;
    return it->second.loop || Time::GameTime() < it->second.endsAt;
}

} // namespace engine
