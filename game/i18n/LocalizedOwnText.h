#pragma once
// A text label that shows one of the game's own words (OwnWords.h) in the player's language,
// rewritten every frame as the word table's labels are, so a language chosen in the settings
// shows on the next frame.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/i18n/OwnWords.h"

namespace game {

class LanguageSource;

class LocalizedOwnText : public engine::Component {
public:
    i18n::ownWord setOwnWord = i18n::Assists; // scene-set: which word this label shows

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::ObjectRef<LanguageSource> controller; // found on the first frame; not owned
    void ShowWord();
};

} // namespace game
