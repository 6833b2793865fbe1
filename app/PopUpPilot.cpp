/*
 * Watches the pop-ups of the RoadSelect scene, logs each when it appears and taps the OK of the
 * two that need closing. BeforeFrame first lifts a finger left down by the call before, then
 * counts through Watch how long each pop-up has been up, and presses once a count passes
 * framesToRead. The counts in shownFor_ last only while a pop-up stays up and the scene is the
 * same.
 */
#include "app/PopUpPilot.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/PrefStore.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StoreKeys.h"

namespace {
// A finger of its own, apart from the other pilots'.
constexpr long kPopUpFinger = 43;
constexpr const char* kHeartTimer = "MenuCanvas/TopBar/HeartCounter/Timer";

bool Shown(engine::Scene& scene, const std::string& path) {
    engine::SceneObject* object = scene.Find(path);
    return object && object->ActiveInHierarchy();
}
} // namespace

long PopUpPilot::Watch(engine::Scene& scene, const std::string& path, const std::string& what) {
    if (!Shown(scene, path)) {
        // Forgetting the count makes a pop-up that comes back log again and wait its full time
        // again.
        shownFor_.erase(path);
        return 0;
    }
    long& frames = shownFor_[path];
    if (frames++ == 0) engine::Log::Debug("menu autopilot: " + what);
    return frames;
}

void PopUpPilot::BeforeFrame(engine::Scene& scene, engine::InputState& input,
                             engine::Vec2 screenSize) {
    if (fingerDown_) {
        input.PointerUp(kPopUpFinger, fingerAt_);
        fingerDown_ = false;
        return;
    }
    if (scene.Name() != "RoadSelect") {
        shownFor_.clear();
        return;
    }
    Watch(scene, "PopUps/LineAnim", "the graduation's line animation plays");
    Watch(scene, "PopUps/HeartAnim", "the graduation gives hearts");
    // Built every frame but logged only on the first, so the log holds the hearts and timer as
    // they were when the pop-up appeared.
    const std::string graduate =
        "the graduation pop-up shows with " +
        std::to_string(engine::Prefs().GetInt(game::keys::kNumberOfHealths.name)) +
        " hearts, the heart timer " + (Shown(scene, kHeartTimer) ? "shown" : "hidden");
    const char* close = nullptr;
    // Watch returns 1 on the first frame, so the tap comes on the 61st.
    if (Watch(scene, "PopUps/BigExp", "the welcome explanation shows") > framesToRead)
        close = "PopUps/BigExp/Box/Ok";
    if (Watch(scene, "PopUps/Graduate", graduate) > framesToRead) close = "PopUps/Graduate/Box/Ok";
    engine::SceneObject* button = close ? scene.Find(close) : nullptr;
    engine::Canvas* canvas = button ? engine::CanvasOf(*button) : nullptr;
    if (!canvas) return;
    const engine::Rect r = engine::WidgetRect(*button);
    const float scale = canvas->ScaleFor(screenSize);
    fingerAt_ = {(r.x + r.w / 2) * scale, (r.y + r.h / 2) * scale};
    input.PointerDown(kPopUpFinger, fingerAt_);
    fingerDown_ = true;
}
