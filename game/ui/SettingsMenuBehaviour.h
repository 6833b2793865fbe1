#pragma once
// The settings panel: interface language, music and sound switches, and links to the game's
// pages on three social networks. Every change is written to the progress record at once.
// The page addresses are settings read from assets/settings/social.json.
#include "engine/core/Component.h"
#include "game/ui/SettingsSocialPages.h"

#include <string>

namespace engine {
class Dropdown;
class Toggle;
} // namespace engine

namespace game {

class GameController;

class SettingsMenuBehaviour : public engine::Component {
public:
    // Option i is language i, in the order of the language enumeration.
    engine::Dropdown* languageSelector = nullptr;
    GameController* controller = nullptr; // found on the first frame; not owned
    engine::Toggle* music = nullptr;
    engine::Toggle* sounds = nullptr;
    // The settings file holding the three page addresses, asset-relative.
    std::string socialSettings = "settings/social.json";

    void OnCreate() override;
    void OnStart() override;

    void setLanguage();
    void musicButtonUp();
    void soundButtonUp();
    void linkToTwitter();
    void linkToFacebook();
    void linkToInstagram();
    void viewSettingsMenu();
    void closeSettingsMenu();

private:
    bool FindController();
    void OpenPage(const std::string& address, const char* network);

    SocialPages pages_;
};

} // namespace game
