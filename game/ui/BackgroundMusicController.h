#pragma once
// The scene's background music: playing while the music switch is on, silent while another
// part of the game has asked for silence (the runner's death, the level finish). Checked every
// frame, so a clip that ended or was stopped starts again from its beginning.
#include "engine/core/Component.h"
#include "engine/core/EventChannels.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class SoundSource;
}

namespace game {

class GameController;

class BackgroundMusicController : public engine::Component {
public:
    engine::ObjectRef<engine::SoundSource> music; // scene-set: the scene's music
    engine::ObjectRef<GameController> controller; // found on the first frame; not owned
    // True while the music must stay silent whatever the switch says. Set when the runner dies
    // or the level finish is celebrated, cleared when the runner respawns and when the
    // component starts.
    bool musicContact = false;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Subscription runnerDied_, runnerRespawned_, levelFinished_;
};

} // namespace game
