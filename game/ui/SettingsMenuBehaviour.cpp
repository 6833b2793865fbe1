/*
 * Connects the settings widgets to the GameController and opens the social pages. OnCreate loads
 * the page addresses, then OnStart copies the stored language, music and sound states into the
 * widgets without raising their change events. After that the flow reverses: each widget handler
 * reads its widget's current value and hands it to the controller. The link handlers share
 * OpenPage, which logs a failure instead of showing it, and the panel opens and closes by
 * switching its own object.
 */
#include "game/ui/SettingsMenuBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/WebOpener.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameController.h"
#include "game/i18n/Language.h"

namespace game {

// Looks in the scene only while the reference is empty; the result can be null, so callers check
// it.
GameController* SettingsMenuBehaviour::FindController() {
    if (!controller) controller = GetScene().FindComponent<GameController>(true);
    return controller.Get();
}

void SettingsMenuBehaviour::OnCreate() {
    SocialPagesResult loaded = LoadSocialPages(socialSettings);
    if (!loaded.error.empty()) engine::Log::Debug("Social pages: " + loaded.error);
    // Taken over even after an error: a bad entry only leaves its own address empty, so the other
    // links keep working.
    pages_ = std::move(loaded.pages);
}

void SettingsMenuBehaviour::OnStart() {
    const GameController* game = FindController();
    if (!game) {
        engine::Log::Debug("SettingsMenuBehaviour on \"" + Object().Name() +
                           "\" found no GameController");
        return;
    }
    // Mirror the record quietly: showing the stored state must not write it back. A stored
    // language the list does not hold shows as the one the labels fall back to.
    if (engine::Dropdown* languages = languageSelector.Get()) {
        const int lang = game->GetLanguage();
        // The upper end is excluded: -1 and NumberOfLanguages itself both fail the test and select
        // TÜRKÇE.
        const bool known = lang >= 0 && lang < i18n::NumberOfLanguages;
        languages->SetValue(known ? lang : static_cast<int>(i18n::TÜRKÇE), false);
    }
    // Each widget is checked by itself, so a panel that lacks one still shows the others
    // correctly.
    if (engine::Toggle* musicSwitch = music.Get())
        musicSwitch->SetIsOn(game->GetAudioState(), false);
    if (engine::Toggle* soundSwitch = sounds.Get())
        soundSwitch->SetIsOn(game->GetSounState(), false);
}

void SettingsMenuBehaviour::setLanguage() {
    // Any index is stored as chosen; the labels fall back to row 0 for one they do not know.
    const engine::Dropdown* languages = languageSelector.Get();
    GameController* game = FindController();
    if (languages && game) game->SetLanguage(languages->value);
}

// Stores the switch as it stands at the call, so this has to run after the toggle has flipped.
// Nothing is stored if the toggle or the controller is missing.
void SettingsMenuBehaviour::musicButtonUp() {
    const engine::Toggle* musicSwitch = music.Get();
    GameController* game = FindController();
    if (musicSwitch && game) game->SetAudioState(musicSwitch->isOn);
}

void SettingsMenuBehaviour::soundButtonUp() {
    const engine::Toggle* soundSwitch = sounds.Get();
    GameController* game = FindController();
    if (soundSwitch && game) game->SetSoundState(soundSwitch->isOn);
}

void SettingsMenuBehaviour::OpenPage(const std::string& address, const char* network) {
    // A missing or rejected settings entry arrives here as an empty address, so the tap ends with
    // a log line naming the settings file.
    if (address.empty()) {
        engine::Log::Debug(std::string("No ") + network + " page address in " + socialSettings);
        return;
    }
    if (!engine::OpenWebAddress(address))
        engine::Log::Debug(std::string("Could not open the ") + network + " page " + address);
}

void SettingsMenuBehaviour::linkToTwitter() {
    OpenPage(pages_.twitter, "Twitter");
}
void SettingsMenuBehaviour::linkToFacebook() {
    OpenPage(pages_.facebook, "Facebook");
}
void SettingsMenuBehaviour::linkToInstagram() {
    OpenPage(pages_.instagram, "Instagram");
}

// Switches the object this component sits on, so opening needs a reference held elsewhere, such as
// PauseMenuBehaviour::settingsMenu.
void SettingsMenuBehaviour::viewSettingsMenu() {
    Object().SetActive(true);
}
void SettingsMenuBehaviour::closeSettingsMenu() {
    Object().SetActive(false);
}

SPRINTWAY_COMPONENT(SettingsMenuBehaviour) {
    type.Field("languageSelector", &SettingsMenuBehaviour::languageSelector)
        .Field("music", &SettingsMenuBehaviour::music)
        .Field("sounds", &SettingsMenuBehaviour::sounds)
        .Field("socialSettings", &SettingsMenuBehaviour::socialSettings)
        .Operation("setLanguage", &SettingsMenuBehaviour::setLanguage)
        .Operation("musicButtonUp", &SettingsMenuBehaviour::musicButtonUp)
        .Operation("soundButtonUp", &SettingsMenuBehaviour::soundButtonUp)
        .Operation("linkToTwitter", &SettingsMenuBehaviour::linkToTwitter)
        .Operation("linkToFacebook", &SettingsMenuBehaviour::linkToFacebook)
        .Operation("linkToInstagram", &SettingsMenuBehaviour::linkToInstagram)
        .Operation("viewSettingsMenu", &SettingsMenuBehaviour::viewSettingsMenu)
        .Operation("closeSettingsMenu", &SettingsMenuBehaviour::closeSettingsMenu);
}

} // namespace game
