#pragma once
// A text label that shows one fixed word in the player's language. It rewrites the label on
// the same object every frame from the progress record, so a language chosen in the settings
// shows everywhere on the next frame with no message between the screens. Code that wants to
// write its own text into such a label (the heart timer) disables this component first.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/i18n/Language.h"
#include "game/i18n/Word.h"
#include "game/i18n/WordTable.h"

#include <cstdint>

namespace game {

class LanguageSource;

class LocalizedText : public engine::Component {
public:
    using language = i18n::language;
    using enum i18n::language;
    using word = i18n::word;
    using enum i18n::word;

    // The language every label shows, shared by all of them; each label refreshes it from
    // the record before it writes its text, so it only ever holds the record's value, clamped.
    static language setLanguage;

    engine::ObjectRef<LanguageSource> controller; // found on the first frame; not owned
    word setWord = NewGame;                       // scene-set: which word this label shows
    // The word table, row by row (language * 44 + word).
    static constexpr const i18n::WordTable& names = i18n::wordTable;

    // Any value outside the five languages (a damaged or foreign store) falls back to row 0.
    static void SetCurrentLanguage(int32_t val);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowWord();
};

} // namespace game
