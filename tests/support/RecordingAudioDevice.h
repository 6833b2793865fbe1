#pragma once
// The audio device's test stand-in: it answers as the silent device does (a clip plays for its
// length in game time) and keeps the name of every clip it was asked to play, in order.
#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

class RecordingAudioDevice final : public engine::AudioDevice {
public:
    std::vector<std::string> played;

    long Count(const std::string& clip) const {
        return std::count(played.begin(), played.end(), clip);
    }
    // The clip is playing now (started and neither ended nor stopped).
    bool Playing(const std::string& clip) const {
        for (const auto& [handle, name] : clips_)
            if (name == clip && silent_.IsPlaying(handle)) return true;
        return false;
    }

    bool IsSilent() const override { return true; }
    int Play(const std::string& clip, bool loop, float volume) override {
        played.push_back(clip);
        const int handle = silent_.Play(clip, loop, volume);
        if (handle >= 0) clips_[handle] = clip;
        return handle;
    }
    void Stop(int handle) override { silent_.Stop(handle); }
    bool IsPlaying(int handle) const override { return silent_.IsPlaying(handle); }
    void SetVolume(int handle, float volume) override { silent_.SetVolume(handle, volume); }
    void StopAll() override { silent_.StopAll(); }
    double ClipSeconds(const std::string& clip) override { return silent_.ClipSeconds(clip); }

private:
    engine::SilentAudioDevice silent_;
    std::map<int, std::string> clips_;
};

} // namespace testing_support
