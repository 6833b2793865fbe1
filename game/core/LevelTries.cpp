/*
 * Keeps a start count and a best percentage for each level in the preference store. Both writers
 * read through StoredLevelTries first, so they work from values already brought into range.
 * LevelProgress is plain arithmetic and touches no store.
 */
#include "game/core/LevelTries.h"

#include "engine/device/PrefStore.h"
#include "game/core/StoreKeys.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {
constexpr int32_t kFullWay = 100;
} // namespace

std::string LevelAttemptsKey(int32_t level) {
    return keys::kLevelTries.name + std::to_string(level);
}

std::string LevelBestKey(int32_t level) {
    return keys::kLevelBest.name + std::to_string(level);
}

LevelTries StoredLevelTries(int32_t level) {
    auto& prefs = engine::Prefs();
    LevelTries tries;
    tries.attempts = std::max(0, prefs.GetInt(LevelAttemptsKey(level)));
    tries.bestPercent = std::clamp(prefs.GetInt(LevelBestKey(level)), 0, kFullWay);
    return tries;
}

void CountLevelAttempt(int32_t level) {
    const int32_t attempts = StoredLevelTries(level).attempts;
    // A count at the top stays there rather than wrapping round to "never tried".
    if (attempts == std::numeric_limits<int32_t>::max()) return;
    engine::Prefs().SetInt(LevelAttemptsKey(level), attempts + 1);
}

void RaiseLevelBest(int32_t level, int32_t percent) {
    percent = std::clamp(percent, 0, kFullWay);
    // With 40 stored, 40 or less writes nothing and 41 is written.
    if (percent <= StoredLevelTries(level).bestPercent) return;
    engine::Prefs().SetInt(LevelBestKey(level), percent);
}

float LevelProgress(float x, float startX, float finishX) {
    const float length = finishX - startX;
    // The negated test also catches a NaN length, so neither that nor a zero or negative one
    // reaches the division.
    if (!(length > 0)) return 0;
    return std::clamp((x - startX) / length, 0.0f, 1.0f);
}

bool PracticeSwitchOn() {
    return engine::Prefs().GetInt(keys::kPracticeOn.name) == 1;
}

void SetPracticeSwitch(bool on) {
    // A stored 2 already reads as off, so switching off leaves it in place.
    if (PracticeSwitchOn() != on) engine::Prefs().SetInt(keys::kPracticeOn.name, on ? 1 : 0);
}

} // namespace game
