#pragma once
// Animation controller: named boolean flags drive the states of a controller file
// (assets/animations/*.json, format in AnimationController.h). Each state shows a frame
// sequence and/or a simple procedural motion (bob, spin, pulse, fade) on the object's
// SpriteRenderer, through its look-only fields: the object's Transform is never touched.
//
// It steps in its every-frame update by the scaled frame time, so a paused game holds every
// animation. Deactivating the object or disabling the animator forgets the flags and the
// state (what is drawn stays as it was): an object shown again starts from its default
// state, so a runner that vanished in a trap comes back whole after a continue.
#include "engine/core/Component.h"
#include "engine/render/AnimationController.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class SpriteRenderer;
class UiImage;

class Animator : public Component {
public:
    std::string controller; // asset-relative controller file

    void SetBool(const std::string& name, bool value) {
        auto [it, added] = flags_.try_emplace(name, value);
        if (!added && it->second == value) return;
        it->second = value;
        ++flagsChanged_;
    }
    bool GetBool(const std::string& name) const {
        auto it = flags_.find(name);
        return it != flags_.end() && it->second;
    }
    // The current state's name (empty before the first frame).
    const std::string& CurrentState() const { return state_; }
    // What the current state shows now; drawers other than SpriteRenderer (interface images)
    // read it.
    const AnimationPose& Pose() const { return pose_; }

    void OnUpdate() override;
    void OnDisable() override;

    // Advances by dt seconds, picks the state and applies its pose.
    void Step(float dt);

private:
    // What the picked state was worked out from: while none of it changes, the pick stands.
    struct PickedFrom {
        const AnimationController* controller = nullptr;
        unsigned long flagsChanged = 0;
        VerticalMotion vertical = VerticalMotion::Still;
        bool tilted = false;
        bool operator==(const PickedFrom&) const = default;
    };
    void Forget();
    void MeasureMovement(float dt);
    void ApplyPose();
    // The drawers on this object, looked up again only when it gains a component (a runner
    // and every coin animate each frame, and a search by type each time showed in profiles).
    void FindDrawers();

    std::map<std::string, bool> flags_;
    unsigned long flagsChanged_ = 0; // counts every flag set to a new value, and forgetting
    std::string state_;
    PickedFrom pickedFrom_;
    bool asksTilt_ = false;             // a state of the controller depends on the object's turn
    std::size_t drawersFoundAmong_ = 0; // components on the object when they were looked up
    SpriteRenderer* sprite_ = nullptr;
    UiImage* image_ = nullptr;

    std::shared_ptr<const AnimationController> loaded_;
    std::string loadedFile_;
    int stateIndex_ = -1;
    float stateTime_ = 0;
    AnimationPose pose_;
    const std::string* shownFrame_ = nullptr; // the controller's frame pose_ shows, if any
    bool haveLastY_ = false;
    float lastY_ = 0;
    float stillTime_ = 0;
    VerticalMotion vertical_ = VerticalMotion::Still;
};

} // namespace engine
