/*
 * Three event handlers write one flag, musicContact, and the per-frame update combines it with the
 * controller's audio state to start or stop the source. The handlers leave the source alone, so a
 * death, respawn or finish is heard from the next update on.
 */
#include "game/ui/BackgroundMusicController.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "game/core/GameController.h"
#include "game/run/RunEvents.h"
#include "game/world/WorldEvents.h"

namespace game {

void BackgroundMusicController::OnCreate() {
    engine::EventChannels& events = GetScene().Events();
    runnerDied_ = events.Subscribe<RunnerDied>([this](const RunnerDied&) { musicContact = true; });
    runnerRespawned_ =
        events.Subscribe<RunnerRespawned>([this](const RunnerRespawned&) { musicContact = false; });
    levelFinished_ =
        events.Subscribe<LevelFinished>([this](const LevelFinished&) { musicContact = true; });
}

// Clears musicContact even if the scene data had set it, as it is a registered field.
void BackgroundMusicController::OnStart() {
    controller = GetScene().FindComponent<GameController>(true);
    musicContact = false;
    if (!music)
        engine::Log::Debug("BackgroundMusicController on \"" + Object().Name() + "\" has no music");
}

void BackgroundMusicController::OnUpdate() {
    engine::SoundSource* clip = music.Get();
    if (!clip) return;
    const GameController* game = controller.Get();
    // A scene without a controller counts as switched off, so the music stays silent there.
    const bool switchedOn = game && game->GetAudioState();
    if (!musicContact && switchedOn) {
        // Also restarts a clip that has run to its end.
        if (!clip->IsPlaying()) clip->Play();
    } else {
        clip->Stop();
    }
}

SPRINTWAY_COMPONENT(BackgroundMusicController) {
    type.Field("music", &BackgroundMusicController::music)
        .Field("musicContact", &BackgroundMusicController::musicContact);
}

} // namespace game
