#include "game/economy/LifeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/DateTimeText.h"
#include "engine/device/PrefStore.h"
#include "engine/device/StoredTime.h"
#include "engine/ui/TextLabel.h"
#include "game/core/DueTimeCatchUp.h"
#include "game/core/GameController.h"
#include "game/core/SoundEffects.h"
#include "game/core/StoreKeys.h"
#include "game/economy/EconomyEvents.h"
#include "game/i18n/LocalizedText.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <limits>

namespace game {

namespace {
// Minutes per further missing heart in the time-to-full figure.
constexpr int kMinutesPerMissingHeart = 20;
// A heart is never due more than a day ahead: a due time further out comes from a clock that
// was set wrong, and is taken as one period from now.
constexpr std::chrono::hours kFurthestDueAhead{24};

// The stored times, each a locale text and its UTC twin: load and save both walk this table.
enum StoredTimes : int { NextEnergyTime, LastAddedTime, NumberOfStoredTimes };
struct StoredTimeField {
    StoredTimes which;
    engine::StoredTimeKeys keys;
    engine::WallTime LifeManager::*field;
};
constexpr StoredTimeField kStoredTimes[] = {
    {NextEnergyTime, keys::kNextEnergyTime.Keys(), &LifeManager::nextEnergyTime},
    {LastAddedTime, keys::kLastAddedTime.Keys(), &LifeManager::lastAddedTime},
};
static_assert(std::size(kStoredTimes) == NumberOfStoredTimes, "every stored time has its keys");
} // namespace

int32_t LifeManager::StoredHearts() const {
    // A negative count (a damaged store) counts as none: regeneration fills from zero.
    return std::max(0, engine::Prefs().GetInt(keys::kNumberOfHealths.name));
}

void LifeManager::OnStart() {
    if (!controller) controller = GetScene().FindComponent<GameController>(true);
    if (timer) textTimer = timer->GetComponent<engine::TextLabel>();
    std::string missing;
    if (!controller) missing += " controller";
    if (!textTimer) missing += " timer";
    if (!missing.empty())
        engine::Log::Debug("LifeManager on \"" + Object().Name() + "\" is missing:" + missing);
    Load();
    StartSequence(RestoreRoutine());
}

engine::WallTime LifeManager::StringToDate(const std::string& key) {
    for (const StoredTimeField& stored : kStoredTimes) {
        if (key != stored.keys.text) continue;
        // A due time that cannot be trusted (unreadable, a century away, or more than a day
        // ahead) is a whole period from now: a bad stored time never grants a heart. The time
        // of the last addition is then simply now.
        const std::chrono::seconds period = stored.which == NextEnergyTime
                                                ? std::chrono::minutes(restoreDuration)
                                                : std::chrono::minutes(0);
        return engine::ReadStoredTime(engine::Prefs(), stored.keys, {kFurthestDueAhead, period},
                                      engine::Now());
    }
    return engine::Now();
}

void LifeManager::Load() {
    const int32_t stored = engine::Prefs().GetInt(keys::kNumberOfHealths.name);
    if (stored < 0 && controller) {
        // Lift a damaged negative count to zero through the record, so the record and the
        // store agree before regeneration counts from it.
        int64_t missing = -static_cast<int64_t>(stored);
        while (missing > 0) {
            const int step =
                static_cast<int>(std::min<int64_t>(missing, std::numeric_limits<int32_t>::max()));
            controller->PlayerAddHealth(step);
            missing -= step;
        }
    }
    totalLife = StoredHearts();
    for (const StoredTimeField& stored : kStoredTimes)
        this->*stored.field = StringToDate(stored.keys.text);
}

void LifeManager::Save() {
    auto& prefs = engine::Prefs();
    prefs.SetInt(keys::kNumberOfHealths.name, totalLife);
    for (const StoredTimeField& stored : kStoredTimes)
        engine::WriteStoredTime(prefs, stored.keys, this->*stored.field);
}

engine::WallTime LifeManager::AddDuration(engine::WallTime time, int duration) {
    return time + std::chrono::minutes(duration);
}

void LifeManager::RefreshRoadMenu() {
    GetScene().Events().Publish(HeartsChanged{});
}

void LifeManager::UseLife() {
    totalLife = StoredHearts();
    if (totalLife == 0) return;
    engine::Log::Debug("totalLife= " + std::to_string(totalLife));
    if (controller) controller->PlayerDecreaseHealth();
    const int32_t before = totalLife;
    totalLife = before - 1;
    if (restoring) return;
    // Only a heart taken from an exactly full stock starts the timer: above the cap the
    // stock is still full after taking.
    if (before == maxLife) nextEnergyTime = AddDuration(engine::Now(), restoreDuration);
    StartSequence(RestoreRoutine());
}

engine::Sequence LifeManager::RestoreRoutine() {
    UpdateTimer();
    RefreshRoadMenu();
    restoring = true;
    for (;;) {
        if (totalLife >= maxLife) {
            restoring = false;
            co_return;
        }
        // Hearts spent elsewhere after regeneration had filled the stock count from the last
        // addition, not from a due time left far behind.
        DueTimes times{nextEnergyTime, lastAddedTime};
        if (CatchUpDueTimes(times, engine::Now(), std::chrono::minutes(restoreDuration), [this] {
                if (totalLife >= maxLife) return false;
                totalLife += 1;
                if (controller) controller->PlayerAddHealth(1);
                return true;
            })) {
            PlaySoundEffect(GetScene(), SoundEffect::Heart);
            nextEnergyTime = times.due;
            lastAddedTime = times.last;
        }
        UpdateTimer();
        RefreshRoadMenu();
        Save();
        co_await engine::NextFrame{};
    }
}

void LifeManager::UpdateTimer() {
    totalLife = StoredHearts();
    engine::SceneObject* countdown = timer.Get();
    auto* word = countdown ? countdown->GetComponent<LocalizedText>() : nullptr;
    engine::TextLabel* label = textTimer.Get();
    if (totalLife >= maxLife) {
        if (word) word->SetEnabled(true);
        if (label) label->SetText("DOLU");
        return;
    }
    if (word) word->SetEnabled(false);
    // A due time already past (shown before this step adds its heart) reads as no time left.
    const auto left =
        std::max(std::chrono::duration_cast<std::chrono::seconds>(nextEnergyTime - engine::Now()),
                 std::chrono::seconds(0));
    const long long minutes = left.count() / 60;
    const long long seconds = left.count() % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", minutes, seconds);
    if (label) label->SetText(text);
    minLeft = std::to_string(minutes + kMinutesPerMissingHeart *
                                           static_cast<long long>(maxLife - totalLife - 1));
}

void LifeManager::PopUpTimeToFull() {
    engine::SceneObject* popUp = popUpTimeToFull.Get();
    if (popUp && popUp->ActiveSelf()) {
        popUp->SetActive(false);
        return;
    }
    totalLife = StoredHearts();
    StartSequence(RestoreRoutine());
    if (totalLife >= maxLife) return;
    if (textToFull) textToFull->SetText(minLeft);
    if (popUp) popUp->SetActive(true);
}

void LifeManager::UpdateLife() {
    RefreshRoadMenu();
}

SPRINTWAY_COMPONENT(LifeManager) {
    type.Field("timer", &LifeManager::timer)
        .Field("textToFull", &LifeManager::textToFull, engine::kRequired)
        .Field("popUpTimeToFull", &LifeManager::popUpTimeToFull, engine::kRequired)
        .Operation("UseLife", &LifeManager::UseLife)
        .Operation("UpdateTimer", &LifeManager::UpdateTimer)
        .Operation("PopUpTimeToFull", &LifeManager::PopUpTimeToFull)
        .Operation("UpdateLife", &LifeManager::UpdateLife);
}

} // namespace game
