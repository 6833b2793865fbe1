#pragma once
// What the road's pieces tell the rest of their scene, through the scene's channels
// (engine/core/EventChannels.h), so the screens above them listen without being included.
namespace game {

// The level's finish is being celebrated: the music gives way to the victory sound.
struct LevelFinished {};

} // namespace game
