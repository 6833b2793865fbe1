#pragma once
// Sound through SDL_mixer. Clips are read through the asset root (so they come out of a
// phone's package too), converted to the device's format by Mix_LoadWAV_RW and kept for the
// life of the device. Music (an Ogg Vorbis clip longer than 20 s) is not decoded whole, which
// would take a third of a second and twenty megabytes: it streams from its compressed bytes
// through the mixer's one music stream, so a second piece started replaces the first. A long
// WAV is decoded, but reading one drops every other long clip that is not playing. Channels are
// added when every one is busy, so no sound is dropped.
#include "engine/audio/AudioDevice.h"

#include <map>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class MixerAudioDevice final : public AudioDevice {
public:
    // Opens the default sound device; null with the reason in `error` when none opens.
    static std::unique_ptr<MixerAudioDevice> Open(std::string* error);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    bool IsSilent() const override { return false; }
    int Play(const std::string& clip, bool loop, float volume) override;
    void Stop(int handle) override;
    bool IsPlaying(int handle) const override;
    void SetVolume(int handle, float volume) override;
    void StopAll() override;
    double ClipSeconds(const std::string& clip) override;
    void Preload(const std::string& clip) override;
    // How many clips are held decoded (the tests watch the music not pile up).
    std::size_t HeldClips() const { return chunks_.size(); }

private:
    MixerAudioDevice() = default;
    // The decoded clip, or null when it cannot be read (logged once, remembered).
    Mix_Chunk* Load(const std::string& clip);
    // The channel the handle still plays on, or -1.
    int ChannelOf(int handle) const;
    int FreeChannel();
    bool IsLong(const Mix_Chunk* chunk) const;
    void DropIdleLongClipsBut(const std::string& keep);

    struct Streamed {
        std::string bytes; // what the stream decodes from, as it plays
        Mix_Music* music = nullptr;
        double seconds = 0;
    };
    // The clip as a stream when it is music, or null (remembered either way).
    Streamed* Stream(const std::string& clip);
    std::map<std::string, Streamed, std::less<>> streams_;
    std::map<std::string, bool, std::less<>> isMusic_;
    int musicHandle_ = 0; // the handle playing on the music stream, 0: none

    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::vector<int> handleOnChannel_; // 0: none
    std::map<int, int> channelOfHandle_;
    int nextHandle_ = 1;
    int frequency_ = 0;
    int bytesPerFrame_ = 0;
};

// 0..1 to the mixer's 0..128; anything else (negative, NaN) is silence or full volume.
int MixerVolume(float volume);

} // namespace engine
