#pragma once
// The addresses of the game's pages on three social networks, kept as settings in a file
// under assets/ so they change without a new build. Only http and https addresses are taken.
#include <string>
#include <string_view>

namespace game {

struct SocialPages {
    std::string twitter;
    std::string facebook;
    std::string instagram;
};

struct SocialPagesResult {
    SocialPages pages;
    std::string error; // "file: /pointer: what"; empty when the settings were read
};

// Reads {"twitter": "https://...", "facebook": "...", "instagram": "..."}. A missing or bad
// entry leaves that address empty and the first problem is reported, naming the file and key.
SocialPagesResult ParseSocialPages(std::string_view text, const std::string& file);
// Reads the settings file through the asset root.
SocialPagesResult LoadSocialPages(const std::string& file);

// An address the desktop's opener may be handed: http or https, no spaces or control
// characters.
bool IsWebPageAddress(std::string_view address);

} // namespace game
