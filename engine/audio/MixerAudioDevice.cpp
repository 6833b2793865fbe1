/*
 * Plays long Ogg Vorbis clips through the mixer's one music stream and every other clip as a
 * decoded chunk on a mixer channel. Play, Preload and ClipSeconds ask Stream first and turn to
 * Load only when it gives null; both remember their answer by clip name, failures included. The
 * two paths draw handles from one counter, so a number belongs either to the music or to a
 * channel. Stop, IsPlaying and SetVolume therefore compare with musicHandle_ before they look for
 * a channel.
 */
#include "engine/audio/MixerAudioDevice.h"

#include "engine/audio/OggVorbisInfo.h"
#include "engine/audio/QuietStandardError.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>

namespace engine {
namespace {
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;
// Longer than any effect: music.
constexpr double kLongClipSeconds = 20;
} // namespace

// Rounds to the nearest mixer step: 0.5 gives 64, while 0.003 gives 0.38 and so silence. Infinity
// is caught by the upper test and never reaches lround.
int MixerVolume(float volume) {
    if (!(volume > 0)) return 0; // also NaN
    if (volume >= 1) return MIX_MAX_VOLUME;
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string* error) {
    // SDL's own error text says what went wrong; the sound library's console lines do not.
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = Mix_GetError();
        // No device object exists yet whose destructor would release the subsystem, so this
        // failure path does it, after the error text has been copied.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with another rate or channel count than requested, so lengths are worked
    // out from what it reports. Stereo at 16 bits makes 4 bytes per frame.
    Mix_QuerySpec(&frequency, &format, &channels);
    device->frequency_ = frequency;
    device->bytesPerFrame_ = channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    // Indexed by channel number, so it must stay as long as the mixer's channel list; Play and
    // ChannelOf index it unchecked.
    device->handleOnChannel_.assign(std::size_t(Mix_AllocateChannels(kFirstChannels)), 0);
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    // Playback halts before the music and chunks it reads are freed, and the mixer closes only
    // after that.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, stream] : streams_)
        Mix_FreeMusic(stream.music);
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::Load(const std::string& clip) {
    auto known = chunks_.find(clip);
    if (known != chunks_.end()) return known->second;
    Mix_Chunk* chunk = nullptr;
    std::string reason = "cannot be read";
    if (auto bytes = ReadAsset(clip)) {
        // Mix_LoadWAV_RW converts rate and format to the device's; the bytes are copied.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
        chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) reason = Mix_GetError();
    }
    if (!chunk) Log::Debug("Sound clip \"" + clip + "\" cannot be played: " + reason);
    // Runs before the new chunk enters the map, so memory held by idle long clips is released as
    // soon as another long one arrives.
    if (chunk && IsLong(chunk)) DropIdleLongClipsBut(clip);
    chunks_.emplace(clip, chunk);
    return chunk;
}

// Counts whole frames in the converted data. At 44100 Hz and 4 bytes per frame, 3,528,000 bytes
// are exactly 20 seconds, which is not yet long.
bool MixerAudioDevice::IsLong(const Mix_Chunk* chunk) const {
    return frequency_ > 0 && bytesPerFrame_ > 0 &&
           double(chunk->alen / Uint32(bytesPerFrame_)) / frequency_ > kLongClipSeconds;
}

void MixerAudioDevice::DropIdleLongClipsBut(const std::string& keep) {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        Mix_Chunk* chunk = it->second;
        bool playing = false;
        // The mixer still names a channel's last chunk after it has ended, so a match counts only
        // while the channel is playing. Freeing a chunk in use would cut off its sound.
        for (int channel = 0; channel < int(handleOnChannel_.size()) && chunk; ++channel)
            playing |= Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk;
        if (it->first == keep || !chunk || !IsLong(chunk) || playing) {
            ++it;
            continue;
        }
        Mix_FreeChunk(chunk);
        // The entry goes with the chunk, so the next Load reads the clip again instead of finding
        // a freed pointer. Null entries stay, which keeps failures remembered.
        it = chunks_.erase(it);
    }
}

MixerAudioDevice::Streamed* MixerAudioDevice::Stream(const std::string& clip) {
    if (auto known = isMusic_.find(clip); known != isMusic_.end())
        return known->second ? &streams_.at(clip) : nullptr;
    // Recorded before the checks, so each early return leaves the clip marked as not music and
    // later calls skip reading it here.
    isMusic_[clip] = false;
    auto bytes = ReadAsset(clip);
    if (!bytes || bytes->substr(0, 4) != "OggS") return nullptr;
    auto seconds = ClipLengthSeconds(*bytes);
    if (!seconds || *seconds <= kLongClipSeconds) return nullptr;
    // In place first: the stream reads these very bytes for as long as it lives.
    Streamed& stream = streams_[clip];
    stream.bytes = std::move(*bytes);
    stream.seconds = *seconds;
    SDL_RWops* rw = SDL_RWFromConstMem(stream.bytes.data(), int(stream.bytes.size()));
    stream.music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!stream.music) {
        Log::Debug("Sound clip \"" + clip + "\" cannot be played: " + Mix_GetError());
        // isMusic_ is still false, so the callers go on to Load, now and on later calls.
        streams_.erase(clip);
        return nullptr;
    }
    isMusic_[clip] = true;
    // Map entries keep their address when others are added, so this pointer and the bytes under
    // the music stay in place.
    return &stream;
}

void MixerAudioDevice::Preload(const std::string& clip) {
    if (!Stream(clip)) Load(clip);
}

double MixerAudioDevice::ClipSeconds(const std::string& clip) {
    if (const Streamed* stream = Stream(clip)) return stream->seconds;
    Mix_Chunk* chunk = Load(clip);
    if (!chunk || frequency_ <= 0 || bytesPerFrame_ <= 0) return 0;
    // For example, 88,200 bytes at 4 per frame are 22,050 frames, or 0.5 s at 44100 Hz.
    return double(chunk->alen / Uint32(bytesPerFrame_)) / frequency_;
}

// Doubles the channels when all are busy, 16 to 32 and so on up to 256, and returns -1 once that
// limit is reached. The handle table grows along with them, new entries holding no handle.
int MixerAudioDevice::FreeChannel() {
    int channel = Mix_GroupAvailable(-1);
    if (channel >= 0) return channel;
    int have = int(handleOnChannel_.size());
    if (have >= kMostChannels) return -1;
    int now = Mix_AllocateChannels(std::min(have * 2, kMostChannels));
    handleOnChannel_.resize(std::size_t(now), 0);
    return Mix_GroupAvailable(-1);
}

int MixerAudioDevice::Play(const std::string& clip, bool loop, float volume) {
    if (nextHandle_ < 1) nextHandle_ = 1;
    if (Streamed* stream = Stream(clip)) {
        Mix_VolumeMusic(MixerVolume(volume));
        if (Mix_PlayMusic(stream->music, loop ? -1 : 0) < 0) return -1;
        // An earlier piece's handle now matches neither musicHandle_ nor a channel, so stopping it
        // cannot halt the new piece.
        musicHandle_ = nextHandle_++;
        return musicHandle_;
    }
    Mix_Chunk* chunk = Load(clip);
    if (!chunk) return -1;
    int channel = FreeChannel();
    if (channel < 0) {
        Log::Debug("Sound clip \"" + clip + "\" skipped: every channel is busy");
        return -1;
    }
    // The volume is set before the clip starts, so it never plays a moment too loud.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return -1;
    // The channel's previous clip, if any, has ended: its handle is retired.
    if (int old = handleOnChannel_[std::size_t(channel)]) channelOfHandle_.erase(old);
    int handle = nextHandle_++;
    handleOnChannel_[std::size_t(channel)] = handle;
    channelOfHandle_[handle] = channel;
    return handle;
}

// Both tables must agree. If handle 5 played on channel 3 and handle 9 starts there later, Play
// erases 5, and asking for it gives -1.
int MixerAudioDevice::ChannelOf(int handle) const {
    auto it = channelOfHandle_.find(handle);
    if (it == channelOfHandle_.end()) return -1;
    return handleOnChannel_[std::size_t(it->second)] == handle ? it->second : -1;
}

void MixerAudioDevice::Stop(int handle) {
    // Zero in musicHandle_ means no music, so the test for a positive handle keeps a 0 from
    // matching it.
    if (handle > 0 && handle == musicHandle_) {
        Mix_HaltMusic();
        musicHandle_ = 0;
        return;
    }
    int channel = ChannelOf(handle);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    handleOnChannel_[std::size_t(channel)] = 0;
    channelOfHandle_.erase(handle);
}

bool MixerAudioDevice::IsPlaying(int handle) const {
    if (handle > 0 && handle == musicHandle_) return Mix_PlayingMusic() != 0;
    int channel = ChannelOf(handle);
    // A clip that ended by itself keeps its table entries until its channel is reused, so the
    // mixer is asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioDevice::SetVolume(int handle, float volume) {
    if (handle > 0 && handle == musicHandle_) Mix_VolumeMusic(MixerVolume(volume));
    int channel = ChannelOf(handle);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudioDevice::StopAll() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    musicHandle_ = 0;
    std::fill(handleOnChannel_.begin(), handleOnChannel_.end(), 0);
    // nextHandle_ is left alone, so handles given out before this call are not handed out again by
    // the next plays.
    channelOfHandle_.clear();
}

} // namespace engine
