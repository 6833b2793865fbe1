#pragma once
// The settings panel: interface language, music and sound switches, and links to the game's
// pages on three social networks. Every change is written to the progress record at once.
// The page addresses are settings read from assets/settings/social.json.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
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
    engine::ObjectRef<engine::Dropdown> languageSelector;
    engine::ObjectRef<GameController> controller; // found on the first frame; not owned
    engine::ObjectRef<engine::Toggle> music;
    engine::ObjectRef<engine::Toggle> sounds;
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
    GameController* FindController();
    void OpenPage(const std::string& address, const char* network);

    SocialPages pages_;
};

} // namespace game
