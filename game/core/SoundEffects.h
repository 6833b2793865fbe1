#pragma once
// The game's sound effects that no scene places: each is played once where its event happens,
// through the audio device, and only while the player has sounds switched on (the progress
// record's sound switch, read from the scene's GameController). The effects a scene does place
// as sound sources (coin, death, victory) ask the same switch through SoundsAreOn.
namespace engine {
class Scene;
}

namespace game {

enum class SoundEffect {
    Click,
    Jump,
    Turbo,
    SavePoint,
    Continue,
    Heart,
    Unlock,
    Purchase,
    AdvertReward,
    GraduationHeart,
    NinjaSwoop,
    PitFall,
    LevelLockOpen,
};

// The effect's clip, asset-relative (e.g. "audio/turbo.ogg").
const char* SoundEffectClip(SoundEffect effect);

// The scene's sound switch; off when the scene has no GameController to ask.
bool SoundsAreOn(const engine::Scene& scene);

// Plays the effect once if the scene's sound switch is on.
void PlaySoundEffect(const engine::Scene& scene, SoundEffect effect);

// Has the audio device read every effect ahead (a few milliseconds each), so the frame of a
// first jump does not.
void PreloadSoundEffects();

// A menu button was clicked in the active scene (installed on the engine by the program).
void PlayClickSound();

} // namespace game
