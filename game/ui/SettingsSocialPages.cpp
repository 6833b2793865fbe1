/*
 * Turns the settings file into three checked page addresses plus at most one error text.
 * LoadSocialPages reads the asset and hands its text to ParseSocialPages, which passes each entry
 * through IsWebPageAddress before storing it.
 */
#include "game/ui/SettingsSocialPages.h"

#include "engine/core/Assets.h"

#include <nlohmann/json.hpp>

namespace game {

bool IsWebPageAddress(std::string_view address) {
    const bool http = address.starts_with("http://");
    const bool https = address.starts_with("https://");
    if (!http && !https) return false;
    if (address.size() == (https ? 8u : 7u)) return false; // a scheme with no host
    // Unsigned, so that bytes of 0x80 and above do not compare as negative and fail the control
    // character test; UTF-8 text passes.
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

SocialPagesResult ParseSocialPages(std::string_view text, const std::string& file) {
    SocialPagesResult result;
    auto fail = [&](const std::string& pointer, const std::string& what) {
        if (result.error.empty()) result.error = file + ": " + pointer + ": " + what;
    };
    // With exceptions off, malformed text gives a discarded value, which has to be ruled out
    // before any lookup.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        fail("", "not valid JSON");
        return result;
    }
    if (!j.is_object()) {
        fail("", "expected an object of page addresses");
        return result;
    }
    auto read = [&](const char* key, std::string& out) {
        const std::string pointer = std::string("/") + key;
        auto it = j.find(key);
        if (it == j.end()) return fail(pointer, "missing");
        if (!it->is_string()) return fail(pointer, "expected a text");
        const auto& address = it->get_ref<const std::string&>();
        if (!IsWebPageAddress(address))
            return fail(pointer, it->dump() + " is not an http or https address");
        // Reached only after every check, so a refused entry keeps its default empty string while
        // the remaining keys are still read.
        out = address;
    };
    read("twitter", result.pages.twitter);
    read("facebook", result.pages.facebook);
    read("instagram", result.pages.instagram);
    return result;
}

SocialPagesResult LoadSocialPages(const std::string& file) {
    auto text = engine::ReadAsset(file);
    if (!text) {
        SocialPagesResult result;
        result.error = file + ": cannot be read";
        return result;
    }
    return ParseSocialPages(*text, file);
}

} // namespace game
