#pragma once
// What the game keeps of a player's tries at each level, beside the progress record: how
// often it was started, and how far towards its finish line the best try came (in percent).
// Practice runs count for neither: they rehearse a level from its save points, so their
// reach says nothing about a try from the start. The practice switch of the level page is
// stored beside them (game/core/StoreKeys.h); a level started while it is on is a practice run.
#include <cstdint>
#include <string>

namespace game {

// The store's keys of one level (keys::kLevelTries and keys::kLevelBest with its number).
std::string LevelAttemptsKey(int32_t level);
std::string LevelBestKey(int32_t level);

struct LevelTries {
    int32_t attempts = 0;    // starts of the level, 0 when never tried
    int32_t bestPercent = 0; // 0 to 100 of the way from the start to the finish line

    bool Tried() const { return attempts > 0; }
};

// As stored; a damaged value reads as the nearest sound one (no negative count, no best
// outside 0 to 100).
LevelTries StoredLevelTries(int32_t level);
// One more start of the level (a restart is one too; a continue after a death is not).
void CountLevelAttempt(int32_t level);
// Keeps `percent` as the level's best when it is further than the stored one; writes only
// then, so a run adds at most a hundred small writes to the store.
void RaiseLevelBest(int32_t level, int32_t percent);

// How far x is on the way from startX to finishX: 0 at the start, 1 at the finish line and
// beyond it; 0 for a course of no length.
float LevelProgress(float x, float startX, float finishX);

bool PracticeSwitchOn();
void SetPracticeSwitch(bool on);

} // namespace game
