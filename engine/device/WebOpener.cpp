#include "engine/device/WebOpener.h"

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/device/PrintableText.h"

#include <SDL.h>

#include <cstring>
#include <string_view>

namespace engine {
namespace {

// Long enough for any page address; a longer one is not one of ours.
constexpr size_t kMaxLength = 2048;

struct WebOpenerOverride {
    std::function<bool(const std::string&)> opener;
};
std::function<bool(const std::string&)>& TestOpener() {
    return EngineState<WebOpenerOverride>().opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// The characters an address may hold as written: letters, digits and the marks with a meaning
// in addresses, plus '%' for escaped bytes. Everything else (spaces, controls, quotes, angle
// brackets, backslashes, bytes above ASCII) must arrive already escaped.
bool IsAddressCharacter(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return c != '\0' && std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr;
}

} // namespace

bool IsOpenableWebAddress(const std::string& url) {
    if (url.empty() || url.size() > kMaxLength) return false;
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    for (char c : url)
        if (!IsAddressCharacter(c)) return false;
    // There must be a host before the path, query or fragment begins.
    return rest < url.size() && std::strchr("/?#@", url[rest]) == nullptr;
}

bool OpenWebAddress(const std::string& url) {
    if (!IsOpenableWebAddress(url)) {
        Log::Debug("Refused to open web address \"" + PrintableText(url) + "\"");
        return false;
    }
    if (TestOpener()) return TestOpener()(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Debug("Could not open web address " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void SetWebOpenerForTests(std::function<bool(const std::string&)> opener) {
    TestOpener() = std::move(opener);
}

} // namespace engine
