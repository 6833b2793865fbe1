#pragma once
// The settings panel's page of controls: the keyboard key and the pad button of each run
// action (jump, turbo, pause, back). Tapping a binding waits for the next key or button
// pressed and binds it; one that another action holds is refused, and both bindings show
// the refusal for a moment. A defaults button puts every binding back. The page opens from
// the assists page and gives way to it again; each change is stored and takes effect at once.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

class ControlsMenuBehaviour : public engine::Component {
public:
    // Scene-set values.
    engine::ObjectRef<> assistsPage;
    engine::ObjectRef<> controlsPage;
    // One binding button per action, in the order of ControlAction; each has a text label
    // among its children and an image of its own whose colour marks a refusal.
    std::vector<engine::ObjectRef<>> keyButtons;
    std::vector<engine::ObjectRef<>> padButtons;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void viewControlsMenu();
    void closeControlsMenu();
    // Binding buttons: wait for the new key (or pad button) of the action given by number.
    void bindKey(int action);
    void bindButton(int action);
    void defaultControls();

    // Seconds a refusal stays marked.
    static constexpr float kRefusalShown = 2.0f;

private:
    struct Waiting {
        bool keyboard = true;
        int action = -1; // -1: nothing waits
    };
    void Wait(bool keyboard, int action);
    void StopWaiting();
    // A press taken while waiting; false leaves it to the game (a key when a button is due).
    bool Take(bool keyboard, int code);
    void ShowBindings();

    Waiting waiting;
    // Refused: the binding asked for and the one holding the key, both shown in red.
    Waiting refused, holder;
    float refusalLeft = 0;
};

} // namespace game
