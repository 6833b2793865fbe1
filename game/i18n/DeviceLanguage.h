#pragma once
// The interface language a first start takes from the device: the first of the device's
// languages that the game speaks, else Turkish, the game's own default.
#include "game/i18n/Language.h"

#include <string>
#include <vector>

namespace game::i18n {

// `deviceLanguages`: ISO 639 codes, most wanted first ("de", "en").
language LanguageForDevice(const std::vector<std::string>& deviceLanguages);

// The same for the device the game runs on.
language LanguageOfThisDevice();

} // namespace game::i18n
