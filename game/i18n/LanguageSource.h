#pragma once
// Where the labels read the player's interface language without the game state's headers
// (the game state sits above the words): the scene's `GameController`, which keeps the
// language in the progress record, is one.
#include "engine/core/Component.h"

namespace game {

class LanguageSource : public engine::Component {
public:
    // The record's language index; any value, checked by whoever shows a word in it.
    virtual int GetLanguage() const = 0;
};

} // namespace game
