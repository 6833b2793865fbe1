/*
 * Picks the sound output: SDL_mixer when sound is enabled and a device opens, otherwise the silent
 * device, so callers get a working AudioDevice either way and need no null check.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<AudioDevice> CreateSilentAudioDevice() {
    return std::make_unique<SilentAudioDevice>();
}

std::unique_ptr<AudioDevice> CreateAudioDevice(bool enabled) {
    if (!enabled) return CreateSilentAudioDevice();
    std::string error;
    if (auto mixer = MixerAudioDevice::Open(&error)) return mixer;
    Log::Notice("No sound device (" + error + "): the game plays silently");
    return CreateSilentAudioDevice();
}

} // namespace engine
