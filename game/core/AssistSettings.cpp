/*
 * Moves the assists between the struct and the preference store through one table, whose rows pair
 * each key with its range and member. Load lays the stored values over the defaults, and Save
 * loads them again to find out which keys need writing. FollowDeviceMotion goes round the table
 * and touches a single key.
 */
#include "game/core/AssistSettings.h"

#include "engine/device/PrefStore.h"
#include "game/core/StoreKeys.h"

#include <algorithm>
#include <iterator>
#include <variant>

namespace game {

namespace {

enum AssistKey {
    AssistSpeedKey,
    AssistOneButtonKey,
    AssistTurboSwitchKey,
    ReducedMotionKey,
    ButtonScaleKey,
    LeftHandedKey,
    NumberOfAssistKeys,
};

// One row per stored assist: load and save both walk this table.
using AssistSlot = std::variant<int32_t AssistSettings::*, bool AssistSettings::*>;
// The range is applied on loading and on saving; the slot's member type decides between number and
// flag.
struct StoredAssist {
    AssistKey key;
    const char* name;
    int32_t lowest;
    int32_t highest;
    AssistSlot slot;
};
constexpr StoredAssist kStoredAssists[] = {
    {AssistSpeedKey, keys::kAssistSpeed.name, 60, 100, &AssistSettings::assistSpeed},
    {AssistOneButtonKey, keys::kAssistOneButton.name, 0, 1, &AssistSettings::assistOneButton},
    {AssistTurboSwitchKey, keys::kAssistTurboSwitch.name, 0, 1, &AssistSettings::assistTurboSwitch},
    {ReducedMotionKey, keys::kReducedMotion.name, 0, 1, &AssistSettings::reducedMotion},
    {ButtonScaleKey, keys::kButtonScale.name, 75, 150, &AssistSettings::buttonScale},
    {LeftHandedKey, keys::kLeftHanded.name, 0, 1, &AssistSettings::leftHanded},
};
static_assert(std::size(kStoredAssists) == NumberOfAssistKeys, "every assist has its key");

// Two swapped rows would still pass the size check above, so the order is tested separately.
constexpr bool InTableOrder() {
    for (int i = 0; i < NumberOfAssistKeys; ++i)
        if (kStoredAssists[i].key != i) return false;
    return true;
}
static_assert(InTableOrder(), "the table is walked in key order");

int32_t Read(const AssistSettings& a, const AssistSlot& slot) {
    if (auto* number = std::get_if<int32_t AssistSettings::*>(&slot)) return a.**number;
    return a.*std::get<bool AssistSettings::*>(slot) ? 1 : 0;
}

// Load clamps before it calls this, so a stored 5 becomes 1 and turns a flag on, while -3 becomes
// 0.
void Write(AssistSettings& a, const AssistSlot& slot, int32_t value) {
    if (auto* number = std::get_if<int32_t AssistSettings::*>(&slot))
        a.** number = value;
    else
        a.*std::get<bool AssistSettings::*>(slot) = value == 1;
}

} // namespace

AssistSettings AssistSettings::Load() {
    const auto& prefs = engine::Prefs();
    AssistSettings assists;
    for (const StoredAssist& stored : kStoredAssists) {
        // A key never written must skip the clamp and keep its default, such as 100 for the speed.
        if (!prefs.HasKey(stored.name)) continue;
        Write(assists, stored.slot,
              std::clamp<int32_t>(prefs.GetInt(stored.name), stored.lowest, stored.highest));
    }
    return assists;
}

void AssistSettings::Save() const {
    auto& prefs = engine::Prefs();
    const AssistSettings kept = Load();
    for (const StoredAssist& stored : kStoredAssists) {
        const int32_t value = std::clamp(Read(*this, stored.slot), stored.lowest, stored.highest);
        // Load gives the default for a missing key, so the comparison alone would never write a
        // default the player has chosen.
        if (Read(kept, stored.slot) != value || !prefs.HasKey(stored.name))
            prefs.SetInt(stored.name, value);
    }
}

// Save writes this key even when it is off, so the device's wish stops counting after the first
// save. An unknown wish counts as no.
void AssistSettings::FollowDeviceMotion(std::optional<bool> deviceReducesMotion) {
    auto& prefs = engine::Prefs();
    const char* key = keys::kReducedMotion.name;
    if (deviceReducesMotion.value_or(false) && !prefs.HasKey(key)) prefs.SetInt(key, 1);
}

} // namespace game
