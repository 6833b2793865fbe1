#pragma once
// The settings panel's page of assists: game speed, one-button jump, turbo as a switch,
// reduced motion, the touch buttons' size, the left-handed layout and hiding the ghost of the
// best run. Every choice is stored the moment it is made, and the run reads it from the store
// at once. The page opens over the
// settings page and gives way to it again, and the panel always opens on its settings page.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Dropdown;
class SceneObject;
class Toggle;
} // namespace engine

namespace game {

class AssistsMenuBehaviour : public engine::Component {
public:
    // Scene-set values.
    engine::ObjectRef<> settingsPage;
    engine::ObjectRef<> assistsPage;
    engine::ObjectRef<engine::Dropdown> gameSpeed; // option i: 60 % + 10 % x i
    engine::ObjectRef<engine::Toggle> oneButton;
    engine::ObjectRef<engine::Toggle> turboSwitch;
    engine::ObjectRef<engine::Toggle> reducedMotion;
    engine::ObjectRef<engine::Dropdown> buttonSize; // option i: 75 % + 25 % x i
    engine::ObjectRef<engine::Toggle> leftHanded;
    engine::ObjectRef<engine::Toggle> hideGhost; // the ghost of the best run is not drawn

    void OnEnable() override;
    void OnUpdate() override;

    void viewAssistsMenu();
    void closeAssistsMenu();
    // Handler of every control on the page: stores what they show.
    void assistChanged();

private:
    // The controls show the stored choices, quietly (showing them writes nothing).
    void ShowStored();
    // Percentages as the player's language writes them.
    void NameOptions();

    int namedLanguage = -1;
};

} // namespace game
