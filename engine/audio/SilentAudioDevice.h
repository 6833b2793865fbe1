#pragma once
// Sound without a sound card. It plays nothing but keeps the state the game can ask about: a
// clip played once counts as playing for its length in game time (read from the clip's header),
// a looping clip until it is stopped. Game time stands still while the game is paused, so a
// paused clip resumes where it was, and headless runs with a fixed step give the same answers
// every time.
#include "engine/audio/AudioDevice.h"

#include <map>

namespace engine {

class SilentAudioDevice final : public AudioDevice {
public:
    bool IsSilent() const override { return true; }
    int Play(const std::string& clip, bool loop, float volume) override;
    void Stop(int handle) override;
    bool IsPlaying(int handle) const override;
    void SetVolume(int, float) override {}
    void StopAll() override { playing_.clear(); }
    double ClipSeconds(const std::string& clip) override;

private:
    struct Playing {
        double endsAt; // game time
        bool loop;
    };
    // Clip lengths by name; a negative length remembers a clip that cannot be read.
    std::map<std::string, double, std::less<>> lengths_;
    std::map<int, Playing> playing_;
    int nextHandle_ = 1;
};

} // namespace engine
