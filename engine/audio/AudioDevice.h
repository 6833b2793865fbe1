#pragma once
// The sound output: SDL_mixer when a device opens, silence otherwise (CI has no sound card).
// Sound sources play through it; game logic never depends on which one is in use.
//
// Play hands back a handle for that one playing of the clip. A handle stays valid until its
// clip ends or is stopped; it never comes to mean another clip, even when the mixer reuses
// the channel, so asking about an old handle is always safe.
#include <memory>
#include <string>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool IsSilent() const = 0;
    // Starts a clip (asset-relative .ogg or .wav, e.g. "audio/coin.ogg") from its beginning,
    // looping or once, at a volume from 0 to 1. Returns its handle, or -1 when the clip is missing
    // or cannot be read (logged once per clip).
    virtual int Play(const std::string& clip, bool loop, float volume) = 0;
    virtual void Stop(int handle) = 0;
    virtual bool IsPlaying(int handle) const = 0;
    virtual void SetVolume(int handle, float volume) = 0;
    virtual void StopAll() = 0;
    // The clip's length in seconds as this device plays it; 0 when it cannot be read.
    virtual double ClipSeconds(const std::string& /*clip*/) { return 0; }
    // Reads and converts a clip ahead of its first Play (at a scene's load), so that the frame
    // that starts it does not: an effect takes a few milliseconds, a long piece of music a few
    // tenths of a second.
    virtual void Preload(const std::string& /*clip*/) {}
};

// Opens SDL_mixer when `enabled`; falls back to the silent device by itself (and logs why)
// when no sound device opens.
std::unique_ptr<AudioDevice> CreateAudioDevice(bool enabled);
std::unique_ptr<AudioDevice> CreateSilentAudioDevice();

} // namespace engine
