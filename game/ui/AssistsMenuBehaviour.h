#pragma once
// The settings panel's page of assists: game speed, one-button jump, turbo as a switch,
// reduced motion, the touch buttons' size, the left-handed layout and hiding the ghost of the
// best run. Every choice is stored the moment it is made, and the run reads it from the store
// at once. The page opens over the
// settings page and gives way to it again, and the panel always opens on its settings page.
#include "engine/core/Component.h"

namespace engine {
class Dropdown;
class SceneObject;
class Toggle;
} // namespace engine

namespace game {

class AssistsMenuBehaviour : public engine::Component {
public:
    // Scene-set values.
    engine::SceneObject* settingsPage = nullptr;
    engine::SceneObject* assistsPage = nullptr;
    engine::Dropdown* gameSpeed = nullptr; // option i: 60 % + 10 % x i
    engine::Toggle* oneButton = nullptr;
    engine::Toggle* turboSwitch = nullptr;
    engine::Toggle* reducedMotion = nullptr;
    engine::Dropdown* buttonSize = nullptr; // option i: 75 % + 25 % x i
    engine::Toggle* leftHanded = nullptr;
    engine::Toggle* hideGhost = nullptr; // the ghost of the best run is not drawn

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
