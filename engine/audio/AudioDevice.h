#pragma once
// The sound output: SDL_mixer when a device opens, silence otherwise (CI has no sound card).
// Sound sources play through it; game logic never depends on which one is in use.
#include <memory>
#include <string>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool IsSilent() const = 0;
    // Starts a clip (asset-relative .wav); returns a channel id, or -1 when silent/failed.
    virtual int Play(const std::string& clip, bool loop, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual void StopAll() = 0;
};

// Opens SDL_mixer when `enabled`; falls back to the silent device by itself.
std::unique_ptr<AudioDevice> CreateAudioDevice(bool enabled);
std::unique_ptr<AudioDevice> CreateSilentAudioDevice();

} // namespace engine
