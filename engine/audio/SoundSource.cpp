/*
 * Connects a scene component to the audio device through channel_, the device's handle for the
 * current playing. Play replaces the handle, OnUpdate passes on volume changes, and Stop, which
 * OnDisable and the destructor also use, gives the handle up. Device calls are made only while the
 * engine exists, so a source may be destroyed after it.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"

namespace engine {

SPRINTWAY_COMPONENT(SoundSource) {
    type.Field("clip", &SoundSource::clip)
        .Field("loop", &SoundSource::loop)
        .Field("volume", &SoundSource::volume)
        .Field("playOnStart", &SoundSource::playOnStart)
        .Operation("Play", &SoundSource::Play)
        .Operation("Stop", &SoundSource::Stop);
}

void SoundSource::PreloadClips(const Scene& scene) {
    if (!Engine::Exists()) return;
    for (const SoundSource* source : scene.FindComponents<SoundSource>(true))
        if (!source->clip.empty()) Engine::Get().Audio().Preload(source->clip);
}

void SoundSource::Play() {
    Stop();
    if (!Engine::Exists()) return;
    if (clip.empty()) {
        if (!reportedNoClip_) Log::Debug("SoundSource on \"" + Object().Name() + "\" has no clip");
        reportedNoClip_ = true;
        return;
    }
    // The device returns -1 for a clip it cannot play, which leaves this source simply not
    // playing.
    channel_ = Engine::Get().Audio().Play(clip, loop, volume);
    playingVolume_ = volume;
}

void SoundSource::Stop() {
    if (channel_ >= 0 && Engine::Exists()) Engine::Get().Audio().Stop(channel_);
    channel_ = -1;
}

bool SoundSource::IsPlaying() const {
    return channel_ >= 0 && Engine::Exists() && Engine::Get().Audio().IsPlaying(channel_);
}

void SoundSource::OnStart() {
    if (playOnStart) Play();
}

void SoundSource::OnUpdate() {
    if (channel_ >= 0 && volume != playingVolume_ && Engine::Exists()) {
        Engine::Get().Audio().SetVolume(channel_, volume);
        playingVolume_ = volume;
    }
}

void SoundSource::OnDisable() {
    Stop();
}

SoundSource::~SoundSource() {
    // Named with its class because overrides in derived classes are out of reach during
    // destruction.
    SoundSource::Stop();
}

} // namespace engine
