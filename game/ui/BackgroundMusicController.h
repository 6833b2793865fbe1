#pragma once
// The scene's background music: playing while the music switch is on, silent while another
// part of the game has asked for silence (the runner's death, the level finish). Checked every
// frame, so a clip that ended or was stopped starts again from its beginning.
#include "engine/core/Component.h"

namespace engine {
class SoundSource;
}

namespace game {

class GameController;

class BackgroundMusicController : public engine::Component {
public:
    engine::SoundSource* music = nullptr; // scene-set: the scene's music
    GameController* controller = nullptr; // found on the first frame; not owned
    // True while the music must stay silent whatever the switch says. Written by the runner's
    // death and respawn and by the level finish; cleared when the component starts.
    bool musicContact = false;

    void OnStart() override;
    void OnUpdate() override;
};

} // namespace game
