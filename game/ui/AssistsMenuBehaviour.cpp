#include "game/ui/AssistsMenuBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "game/core/AssistSettings.h"
#include "game/core/ScreenParts.h"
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

void ShowSwitch(const engine::ObjectRef<engine::Toggle>& ref, bool on) {
    if (engine::Toggle* toggle = ref.Get()) toggle->SetIsOn(on, false);
}

// What a switch shows, or the stored choice when the page has no such switch.
bool SwitchOr(const engine::ObjectRef<engine::Toggle>& ref, bool stored) {
    const engine::Toggle* toggle = ref.Get();
    return toggle ? toggle->isOn : stored;
}

} // namespace

void AssistsMenuBehaviour::OnEnable() {
    // The panel opens on its settings page, whichever page it was closed on.
    SetActive(settingsPage, true);
    SetActive(assistsPage, false);
    NameOptions();
    ShowStored();
}

void AssistsMenuBehaviour::OnUpdate() {
    if (namedLanguage != LocalizedText::setLanguage) NameOptions();
}

void AssistsMenuBehaviour::NameOptions() {
    namedLanguage = LocalizedText::setLanguage;
    if (engine::Dropdown* speed = gameSpeed.Get()) {
        speed->options.clear();
        for (int i = 0; i < kSpeedOptions; ++i)
            speed->options.push_back(Percent(kSlowestSpeed + kSpeedStep * i, namedLanguage));
    }
    if (engine::Dropdown* size = buttonSize.Get()) {
        size->options.clear();
        for (int i = 0; i < kButtonOptions; ++i)
            size->options.push_back(Percent(kSmallestButtons + kButtonStep * i, namedLanguage));
    }
}

void AssistsMenuBehaviour::ShowStored() {
    const AssistSettings stored = Assists();
    if (engine::Dropdown* speed = gameSpeed.Get())
        speed->SetValue(OptionFor(stored.assistSpeed, kSlowestSpeed, kSpeedStep, kSpeedOptions),
                        false);
    if (engine::Dropdown* size = buttonSize.Get())
        size->SetValue(OptionFor(stored.buttonScale, kSmallestButtons, kButtonStep, kButtonOptions),
                       false);
    ShowSwitch(oneButton, stored.assistOneButton);
    ShowSwitch(turboSwitch, stored.assistTurboSwitch);
    ShowSwitch(reducedMotion, stored.reducedMotion);
    ShowSwitch(leftHanded, stored.leftHanded);
    ShowSwitch(hideGhost, GhostHidden());
}

void AssistsMenuBehaviour::viewAssistsMenu() {
    ShowStored();
    SetActive(assistsPage, true);
    SetActive(settingsPage, false);
}

void AssistsMenuBehaviour::closeAssistsMenu() {
    SetActive(settingsPage, true);
    SetActive(assistsPage, false);
}

void AssistsMenuBehaviour::assistChanged() {
    // A control the page lacks keeps its stored choice.
    const AssistSettings stored = Assists();
    AssistSettings chosen = stored;
    if (const engine::Dropdown* speed = gameSpeed.Get())
        chosen.assistSpeed =
            kSlowestSpeed + kSpeedStep * std::clamp(speed->value, 0, kSpeedOptions - 1);
    if (const engine::Dropdown* size = buttonSize.Get())
        chosen.buttonScale =
            kSmallestButtons + kButtonStep * std::clamp(size->value, 0, kButtonOptions - 1);
    chosen.assistOneButton = SwitchOr(oneButton, stored.assistOneButton);
    chosen.assistTurboSwitch = SwitchOr(turboSwitch, stored.assistTurboSwitch);
    chosen.reducedMotion = SwitchOr(reducedMotion, stored.reducedMotion);
    chosen.leftHanded = SwitchOr(leftHanded, stored.leftHanded);
    // A switch that shapes what the buttons do is an input of the run under way; while a
    // recorded run plays, only its own are taken, and the page shows the stored ones again.
    for (RunInput input : AssistInputsBetween(stored, chosen))
        if (!TakeRunInput(*this, input)) {
            ShowStored();
            return;
        }
    chosen.Save();
    const bool hidden = SwitchOr(hideGhost, GhostHidden());
    if (hidden != GhostHidden()) SetGhostHidden(hidden);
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
