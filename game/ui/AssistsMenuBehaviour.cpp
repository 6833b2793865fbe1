#include "game/ui/AssistsMenuBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "game/core/AssistSettings.h"
#include "game/i18n/LocalizedText.h"
#include "game/run/GhostStore.h"
#include "game/run/RunAssistInputs.h"
#include "game/run/RunInputTaking.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

constexpr int kSlowestSpeed = 60;
constexpr int kSpeedStep = 10;
constexpr int kSpeedOptions = 5;
constexpr int kSmallestButtons = 75;
constexpr int kButtonStep = 25;
constexpr int kButtonOptions = 4;

// Turkish puts the sign first; the others put it after, with a space but in English.
std::string Percent(int value, int32_t lang) {
    const std::string number = std::to_string(value);
    if (lang == i18n::TÜRKÇE) return "%" + number;
    if (lang == i18n::ENGLISH) return number + "%";
    return number + " %";
}

// The option nearest to a stored value that lies between two of them.
int OptionFor(int value, int lowest, int step, int options) {
    const int option = (value - lowest + step / 2) / step;
    return std::clamp(option, 0, options - 1);
}

} // namespace

void AssistsMenuBehaviour::OnEnable() {
    // The panel opens on its settings page, whichever page it was closed on.
    if (settingsPage) settingsPage->SetActive(true);
    if (assistsPage) assistsPage->SetActive(false);
    NameOptions();
    ShowStored();
}

void AssistsMenuBehaviour::OnUpdate() {
    if (namedLanguage != LocalizedText::setLanguage) NameOptions();
}

void AssistsMenuBehaviour::NameOptions() {
    namedLanguage = LocalizedText::setLanguage;
    if (gameSpeed) {
        gameSpeed->options.clear();
        for (int i = 0; i < kSpeedOptions; ++i)
            gameSpeed->options.push_back(Percent(kSlowestSpeed + kSpeedStep * i, namedLanguage));
    }
    if (buttonSize) {
        buttonSize->options.clear();
        for (int i = 0; i < kButtonOptions; ++i)
            buttonSize->options.push_back(
                Percent(kSmallestButtons + kButtonStep * i, namedLanguage));
    }
}

void AssistsMenuBehaviour::ShowStored() {
    const AssistSettings stored = Assists();
    if (gameSpeed)
        gameSpeed->SetValue(OptionFor(stored.assistSpeed, kSlowestSpeed, kSpeedStep, kSpeedOptions),
                            false);
    if (buttonSize)
        buttonSize->SetValue(
            OptionFor(stored.buttonScale, kSmallestButtons, kButtonStep, kButtonOptions), false);
    if (oneButton) oneButton->SetIsOn(stored.assistOneButton, false);
    if (turboSwitch) turboSwitch->SetIsOn(stored.assistTurboSwitch, false);
    if (reducedMotion) reducedMotion->SetIsOn(stored.reducedMotion, false);
    if (leftHanded) leftHanded->SetIsOn(stored.leftHanded, false);
    if (hideGhost) hideGhost->SetIsOn(GhostHidden(), false);
}

void AssistsMenuBehaviour::viewAssistsMenu() {
    ShowStored();
    if (assistsPage) assistsPage->SetActive(true);
    if (settingsPage) settingsPage->SetActive(false);
}

void AssistsMenuBehaviour::closeAssistsMenu() {
    if (settingsPage) settingsPage->SetActive(true);
    if (assistsPage) assistsPage->SetActive(false);
}

void AssistsMenuBehaviour::assistChanged() {
    // A control the page lacks keeps its stored choice.
    const AssistSettings stored = Assists();
    AssistSettings chosen = stored;
    if (gameSpeed)
        chosen.assistSpeed =
            kSlowestSpeed + kSpeedStep * std::clamp(gameSpeed->value, 0, kSpeedOptions - 1);
    if (buttonSize)
        chosen.buttonScale =
            kSmallestButtons + kButtonStep * std::clamp(buttonSize->value, 0, kButtonOptions - 1);
    if (oneButton) chosen.assistOneButton = oneButton->isOn;
    if (turboSwitch) chosen.assistTurboSwitch = turboSwitch->isOn;
    if (reducedMotion) chosen.reducedMotion = reducedMotion->isOn;
    if (leftHanded) chosen.leftHanded = leftHanded->isOn;
    // A switch that shapes what the buttons do is an input of the run under way; while a
    // recorded run plays, only its own are taken, and the page shows the stored ones again.
    for (RunInput input : AssistInputsBetween(stored, chosen))
        if (!TakeRunInput(*this, input)) {
            ShowStored();
            return;
        }
    chosen.Save();
    if (hideGhost && hideGhost->isOn != GhostHidden()) SetGhostHidden(hideGhost->isOn);
}

SPRINTWAY_COMPONENT(AssistsMenuBehaviour) {
    using A = AssistsMenuBehaviour;
    type.Field("settingsPage", &A::settingsPage, engine::kRequired)
        .Field("assistsPage", &A::assistsPage, engine::kRequired)
        .Field("gameSpeed", &A::gameSpeed)
        .Field("oneButton", &A::oneButton)
        .Field("turboSwitch", &A::turboSwitch)
        .Field("reducedMotion", &A::reducedMotion)
        .Field("buttonSize", &A::buttonSize)
        .Field("leftHanded", &A::leftHanded)
        .Field("hideGhost", &A::hideGhost)
        .Operation("viewAssistsMenu", &A::viewAssistsMenu)
        .Operation("closeAssistsMenu", &A::closeAssistsMenu)
        .Operation("assistChanged", &A::assistChanged);
}

} // namespace game
