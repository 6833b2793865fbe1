#pragma once
// Sizes and sides of the run's touch buttons as the player set them: 75 % to 150 % of their
// size in the scene, and for the left hand, jump on the left and turbo on the right. The scene
// places the buttons for a right-handed player at normal size; this keeps that place as the
// base and lays them out again whenever the choice changes, each corner-anchored button
// growing away from its corner. A button larger than the scene's would reach up into the
// runner's lane, so the world's view rises by as much as the buttons grow: the lane keeps the
// same room above them at every size.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"

#include <vector>

namespace engine {
class Camera;
class RectTransform;
class SceneObject;
} // namespace engine

namespace game {

class TouchButtonLayout : public engine::Component {
public:
    // Scene-set values.
    engine::ObjectRef<> jumpButton;
    engine::ObjectRef<> turboButton;
    // Things placed beside one of the buttons (the tutorial's pointers and notes): they change
    // sides with it and keep their distance from it as it grows.
    std::vector<engine::ObjectRef<>> jumpCompanions;
    std::vector<engine::ObjectRef<>> turboCompanions;
    // Whether this layout raises the world's view; one layout in a scene does (the HUD's).
    bool liftsView = true;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // Lays the buttons out for a size in percent and a hand, at once.
    void Apply(int buttonScale, bool leftHanded);

private:
    struct Placed {
        engine::ObjectRef<engine::RectTransform> rect;
        engine::Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    static Placed Remember(engine::SceneObject* button);
    static void Lay(const Placed& button, float scale, bool mirrored);
    // A companion moves by the growth of its button (reference pixels) away from the corner.
    static void Follow(const Placed& companion, const Placed& button, float scale, bool mirrored);
    // Raises the world's view by the buttons' growth on the current screen.
    void LiftView();

    Placed jump;
    Placed turbo;
    std::vector<Placed> jumpBeside;
    std::vector<Placed> turboBeside;
    engine::ObjectRef<engine::Camera> camera;
    int appliedScale = -1;
    bool appliedLeftHanded = false;
};

} // namespace game
