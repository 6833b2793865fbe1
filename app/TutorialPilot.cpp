#include "app/TutorialPilot.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "game/ui/UserManualBehaviour.h"

namespace {
// A finger of its own, apart from the runner's jump and turbo fingers.
constexpr long kFinger = 41;
} // namespace

void TutorialPilot::BeforeFrame(engine::Scene& scene, engine::InputState& input,
                                engine::Vec2 screenSize) {
    // Above the pages' boxes, on the panel itself, which takes the tap anywhere.
    const engine::Vec2 at{screenSize.x * 0.5f, screenSize.y * 0.1f};
    if (fingerDown_) {
        input.PointerUp(kFinger, at);
        fingerDown_ = false;
        ++taps_;
        engine::Log::Debug("tutorial autopilot: page " + std::to_string(taps_) + " tapped");
        openFor_ = 0;
        return;
    }
    auto* manual = scene.FindComponent<game::UserManualBehaviour>(true);
    if (!manual || !manual->userManualMenu || !manual->userManualMenu->ActiveInHierarchy()) {
        openFor_ = 0;
        return;
    }
    if (++openFor_ < framesPerPage) return;
    input.PointerDown(kFinger, at);
    fingerDown_ = true;
}
