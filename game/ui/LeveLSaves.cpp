#include "game/ui/LeveLSaves.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/PrefStore.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/core/LevelTries.h"
#include "game/core/ScreenParts.h"
#include "game/core/SoundEffects.h"
#include "game/core/StoreKeys.h"

#include <string>

namespace game {

namespace {
constexpr const char* kOpeningFlag = "isTriggered";
// A level button's thin bar of its best try, and the bar's fill.
constexpr const char* kBestMark = "Best";
constexpr const char* kBestFill = "Best/Fill";

void SetPressable(const engine::ObjectRef<engine::Button>& ref, bool pressable) {
    if (engine::Button* button = ref.Get()) button->SetInteractable(pressable);
}
void Trigger(engine::SceneObject* object) {
    if (!object) return;
    if (auto* animator = object->GetComponent<engine::Animator>())
        animator->SetBool(kOpeningFlag, true);
}
} // namespace

// The range test comes first so that scenes is not indexed out of bounds. With four scenes in the
// list, 1 to 3 can pass, and 2 does so only if that scene is named Level2.
bool LeveLSaves::LevelSceneExists(int buildIndex) {
    const auto& scenes = engine::SceneManager::BuildList();
    return buildIndex >= 1 && buildIndex < static_cast<int>(scenes.size()) &&
           scenes[buildIndex].name == "Level" + std::to_string(buildIndex);
}

void LeveLSaves::OnStart() {
    auto& prefs = engine::Prefs();
    levelAT = keys::Read(prefs, keys::kLevelAT);
    engine::Log::Debug("levelAT= " + std::to_string(levelAT));
    const int count = static_cast<int>(buttons.size());
    for (int i = 0; i < count - 1; ++i) {
        SetPressable(buttons[i], false);
        if (i < static_cast<int>(locks.size())) SetActive(locks[i], true);
    }
    for (int i = 0; i < levelAT && i < count; ++i) {
        // A level whose scene is not in the build yet stays locked, so it never loads.
        if (!LevelSceneExists(i + 1)) continue;
        SetPressable(buttons[i], true);
        if (i < static_cast<int>(locks.size())) SetActive(locks[i], false);
    }
    // The last button keeps its scene state, unless its level is missing from the build.
    if (count > 0 && !LevelSceneExists(count)) SetPressable(buttons[count - 1], false);
    for (int i = 0; i < count; ++i)
        ShowBestTry(buttons[i].Get(), i + 1);
    if (prefs.GetInt(keys::kIsPassed.name) == 1) {
        LockAnim();
        prefs.SetInt(keys::kIsPassed.name, 0);
    }
}

void LeveLSaves::ShowBestTry(engine::Button* button, int level) {
    if (!button) return;
    engine::SceneObject* mark = button->Object().FindChild(kBestMark);
    if (!mark) return;
    const LevelTries tries = StoredLevelTries(level);
    // A level never tried shows nothing, not an empty bar.
    mark->SetActive(tries.Tried());
    if (engine::SceneObject* fill = button->Object().FindChild(kBestFill))
        if (auto* image = fill->GetComponent<engine::UiImage>())
            image->SetFill(static_cast<float>(tries.bestPercent) / 100.0f);
}

void LeveLSaves::LoadLevel(int levelIndex) {
    if (!LevelSceneExists(levelIndex)) {
        engine::Log::Debug("LeveLSaves: no level scene at build index " +
                           std::to_string(levelIndex));
        return;
    }
    engine::SceneManager::LoadScene(levelIndex);
}

void LeveLSaves::LockAnim() {
    const int index = levelAT - 1;
    // Past the end of the lists (every level passed) there is no lock left to open.
    if (index < 0 || index >= static_cast<int>(locks.size())) return;
    engine::SceneObject* lock = locks[index].Get();
    if (!lock) return;
    lock->SetActive(true);
    PlaySoundEffect(GetScene(), SoundEffect::LevelLockOpen);
    Trigger(lock);
    if (!lock->Children().empty()) Trigger(lock->Children().front());
}

SPRINTWAY_COMPONENT(LeveLSaves) {
    type.Field("buttons", &LeveLSaves::buttons)
        .Field("locks", &LeveLSaves::locks)
        .Operation("LoadLevel", &LeveLSaves::LoadLevel)
        .Operation("LockAnim", &LeveLSaves::LockAnim);
}

} // namespace game
