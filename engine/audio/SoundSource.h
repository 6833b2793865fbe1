#pragma once
// A sound source playing one clip (assets/audio/*.ogg). With no sound device it stays silent
// but keeps its state, so the game behaves the same: a clip played once "plays" for its
// length in game time, a looping clip until it is stopped (see SilentAudioDevice.h).
//
// Play always starts the clip from its beginning (stopping this source's earlier playing).
// The clip stops when the source is disabled, its object deactivated or removed, or its
// scene unloaded. Changing `volume` while it plays takes effect on the next frame.
#include "engine/core/Component.h"

#include <string>

namespace engine {

class Scene;

class SoundSource : public Component {
public:
    std::string clip; // asset-relative, e.g. "audio/coin.ogg"
    bool loop = false;
    float volume = 1.0f; // 0 to 1
    bool playOnStart = false;

    virtual void Play();
    virtual void Stop();
    virtual bool IsPlaying() const;

    // Has the device read every clip of the scene's sound sources, hidden ones included.
    static void PreloadClips(const Scene& scene);

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    ~SoundSource() override;

protected:
    int channel_ = -1; // the device's handle for the current playing, -1 when none
    float playingVolume_ = 1.0f;
    bool reportedNoClip_ = false;
};

} // namespace engine
