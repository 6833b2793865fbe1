#pragma once
// The best run of each level and road, kept in the preference store as text (one key per
// scene, see GhostKeys.h). The store writes it with the frame's other changes, off the main
// thread, as a text the game can do without: on a disk too full for a frame's changes the run
// stays out of the file and the player's progress goes in. A stored run that cannot be read is set
// aside under its own key, logged once, and reads as none, so a damaged store never stops a run.
#include "game/run/BestRun.h"
#include "game/run/GhostRun.h"

#include <optional>
#include <string>

namespace game {

// The scene's stored best run, if one is stored and readable.
std::optional<GhostRun> StoredBestRun(const std::string& scene);
// The same, only if it was played with this physics version and this content of the scene:
// the course of another version would not lie under its runner.
std::optional<GhostRun> StoredBestRunOn(const std::string& scene, std::uint64_t contentVersion);
// Stores `run` as its scene's best if it beats the one stored (see IsBetterRun); true if so.
bool KeepIfBestRun(const GhostRun& run, RunKind kind);

// The settings switch: the ghost is not drawn.
bool GhostHidden();
void SetGhostHidden(bool hidden);

} // namespace game
