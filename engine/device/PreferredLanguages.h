#pragma once
// The languages the player has chosen for the device, most wanted first, as lower-case ISO 639
// codes ("tr", "en"): the system's preferred locales on a phone or desktop (on a desktop the
// locale variables LC_ALL, LC_MESSAGES and LANG), the browser's languages on the web. Empty
// when the device says nothing (the "C" locale).
#include <optional>
#include <string>
#include <vector>

namespace engine {

std::vector<std::string> PreferredLanguages();

// Tests decide the answer; nothing (std::nullopt) goes back to the device's.
void SetPreferredLanguagesForTests(std::optional<std::vector<std::string>> languages);

// The language part of a locale name: "de_DE.UTF-8" and "de-AT" give "de"; "C" and "POSIX"
// give nothing.
std::string LanguageOfLocale(const std::string& locale);

} // namespace engine
