#include "engine/device/PreferredLanguages.h"

#include "engine/core/EngineState.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {
struct LanguageOverride {
    std::optional<std::vector<std::string>> answer;
};

void AddOnce(std::vector<std::string>& languages, const std::string& language) {
    if (language.empty()) return;
    for (const std::string& known : languages)
        if (known == language) return;
    languages.push_back(language);
}

// What the platform layer of SDL knows (the phone's settings, the browser's languages).
void FromSdl(std::vector<std::string>& languages) {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return;
    for (const SDL_Locale* l = locales; l->language; ++l)
        AddOnce(languages, LanguageOfLocale(l->language));
    SDL_free(locales);
}

// The locale variables in the order the C library weighs them, for a desktop where SDL has
// nothing to say.
void FromEnvironment(std::vector<std::string>& languages) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            AddOnce(languages, LanguageOfLocale(value));
            return; // the first one set decides, as it does for the C library
        }
    }
}
} // namespace

std::string LanguageOfLocale(const std::string& locale) {
    std::string language;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // A language code has two or three letters; "C" and "POSIX" name no language.
    if (language.size() < 2 || language.size() > 3) return "";
    return language;
}

std::vector<std::string> PreferredLanguages() {
    if (const auto& answer = EngineState<LanguageOverride>().answer) return *answer;
    std::vector<std::string> languages;
    FromSdl(languages);
    if (languages.empty()) FromEnvironment(languages);
    return languages;
}

void SetPreferredLanguagesForTests(std::optional<std::vector<std::string>> languages) {
    EngineState<LanguageOverride>().answer = std::move(languages);
}

} // namespace engine
