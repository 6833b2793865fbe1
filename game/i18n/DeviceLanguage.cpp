/*
 * Matches the device's language codes against a fixed table of the languages the game speaks.
 */
#include "game/i18n/DeviceLanguage.h"

#include "engine/device/PreferredLanguages.h"

#include <iterator>
#include <string_view>

namespace game::i18n {

namespace {
struct Spoken {
    std::string_view code;
    language lang;
};
constexpr Spoken kSpoken[] = {
    {"tr", TÜRKÇE}, {"en", ENGLISH}, {"de", DEUTCH}, {"es", ESPAÑOL}, {"ru", РУССКИЙ},
};
static_assert(std::size(kSpoken) == NumberOfLanguages, "every language of the game has its code");
} // namespace

language LanguageForDevice(const std::vector<std::string>& deviceLanguages) {
    // The device's list is the outer loop, so its order decides, not the table's: {"fr", "de",
    // "en"} skips "fr" and returns DEUTCH.
    for (const std::string& wanted : deviceLanguages)
        for (const Spoken& s : kSpoken)
            if (wanted == s.code) return s.lang;
    return TÜRKÇE;
}

language LanguageOfThisDevice() {
    return LanguageForDevice(engine::PreferredLanguages());
}

} // namespace game::i18n
