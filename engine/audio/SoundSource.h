#pragma once
// A sound source playing one clip (assets/audio/*.wav). With no sound device it stays silent
// but keeps its state, so the game behaves the same.
#include "engine/core/Component.h"

#include <string>

namespace engine {

class SoundSource : public Component {
public:
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    bool playOnStart = false;

    virtual void Play();
    virtual void Stop();
    virtual bool IsPlaying() const;

    void OnStart() override;
    void OnDisable() override;
    ~SoundSource() override;

protected:
    int channel_ = -1;
    bool playing_ = false; // tracked for the silent backend
    double startedAt_ = 0;
};

} // namespace engine
