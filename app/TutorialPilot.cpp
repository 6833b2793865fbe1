#include "app/TutorialPilot.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "game/ui/UserManualBehaviour.h"

#include <iterator>

namespace {
// A finger of its own, apart from the runner's jump and turbo fingers.
constexpr long kTutorialFinger = 41;
} // namespace

void TutorialPilot::BeforeFrame(engine::Scene& scene, engine::InputState& input,
                                engine::Vec2 screenSize) {
    // A different place for each page, on the pages' pictures and boxes as well as on the
    // dark panel between them: the panel takes the tap anywhere.
    static constexpr engine::Vec2 kSpots[] = {{0.5f, 0.5f}, {0.3f, 0.55f}, {0.85f, 0.2f}};
    const engine::Vec2 spot = kSpots[taps_ % std::size(kSpots)];
    const engine::Vec2 at{screenSize.x * spot.x, screenSize.y * spot.y};
    if (fingerDown_) {
        input.PointerUp(kTutorialFinger, at);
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
    input.PointerDown(kTutorialFinger, at);
    fingerDown_ = true;
}
