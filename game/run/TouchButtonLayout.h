#pragma once
// Sizes and sides of the run's touch buttons as the player set them: 75 % to 150 % of their
// size in the scene, and for the left hand, jump on the left and turbo on the right. The scene
// places the buttons for a right-handed player at normal size; this keeps that place as the
// base and lays them out again whenever the choice changes, each corner-anchored button
// growing away from its corner so that it stays off the runner's lane.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine

namespace game {

class TouchButtonLayout : public engine::Component {
public:
    // Scene-set values.
    engine::SceneObject* jumpButton = nullptr;
    engine::SceneObject* turboButton = nullptr;

    void OnCreate() override;
    void OnUpdate() override;

    // Lays the buttons out for a size in percent and a hand, at once.
    void Apply(int buttonScale, bool leftHanded);

private:
    struct Placed {
        engine::RectTransform* rect = nullptr;
        engine::Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    static Placed Remember(engine::SceneObject* button);
    static void Lay(const Placed& button, float scale, bool mirrored);

    Placed jump;
    Placed turbo;
    int appliedScale = -1;
    bool appliedLeftHanded = false;
};

} // namespace game
