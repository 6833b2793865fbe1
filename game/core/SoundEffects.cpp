/*
 * Maps each effect to its clip and plays it through the engine's audio device. A play request
 * passes two gates, a running engine and the scene's sound switch, and is dropped silently if
 * either fails. Preloading needs only the engine, so clips are requested even while sounds are
 * off.
 */
#include "game/core/SoundEffects.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameController.h"

namespace game {

const char* SoundEffectClip(SoundEffect effect) {
    switch (effect) {
    case SoundEffect::Click:
        return "audio/click.ogg";
    case SoundEffect::Jump:
        return "audio/jump.ogg";
    case SoundEffect::Turbo:
        return "audio/turbo.ogg";
    case SoundEffect::SavePoint:
        return "audio/save_point.ogg";
    case SoundEffect::Continue:
        return "audio/continue.ogg";
    case SoundEffect::Heart:
        return "audio/heart.ogg";
    case SoundEffect::Unlock:
        return "audio/unlock.ogg";
    case SoundEffect::Purchase:
        return "audio/purchase.ogg";
    case SoundEffect::AdvertReward:
        return "audio/advert_reward.ogg";
    case SoundEffect::GraduationHeart:
        return "audio/graduation_heart.ogg";
    case SoundEffect::NinjaSwoop:
        return "audio/ninja_swoop.ogg";
    case SoundEffect::PitFall:
        return "audio/pit_fall.ogg";
    case SoundEffect::LevelLockOpen:
        return "audio/level_lock_open.ogg";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new effect lacks a clip.
    return "";
}

bool SoundsAreOn(const engine::Scene& scene) {
    const auto* controller = scene.FindComponent<GameController>(true);
    return controller && controller->GetSounState();
}

void PlaySoundEffect(const engine::Scene& scene, SoundEffect effect) {
    // The engine test comes first because the next line needs the instance.
    if (!engine::Engine::Exists() || !SoundsAreOn(scene)) return;
    engine::Engine::Get().Audio().Play(SoundEffectClip(effect), false, 1.0f);
}

void PreloadSoundEffects() {
    if (!engine::Engine::Exists()) return;
    // Relies on the enumerators running from 0 without gaps and on LevelLockOpen (12) being last;
    // an effect added after it would not be preloaded.
    for (int e = 0; e <= int(SoundEffect::LevelLockOpen); ++e)
        engine::Engine::Get().Audio().Preload(SoundEffectClip(SoundEffect(e)));
}

void PlayClickSound() {
    // With no active scene there is no switch to ask, so the click stays silent.
    if (const engine::Scene* scene = engine::SceneManager::ActiveScene())
        PlaySoundEffect(*scene, SoundEffect::Click);
}

} // namespace game
