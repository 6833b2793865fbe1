#include "engine/ui/FontLibrary.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <string>
#include <vector>

namespace engine {

namespace {

// Fonts kept open at once, every weight, size and outline together: a typical screen uses a
// dozen, and shrinking a text to fit tries a few more.
constexpr std::size_t kMostOpen = 48;

struct Face {
    const char* file;
    std::string data; // TTF reads glyphs from these bytes while a font of it is open
    bool read = false;
    bool failed = false;
};

// One font per weight, pixel size and outline: each keeps its own glyphs, so drawing one text
// at one size never throws away the glyphs another size (or the outline) made. Setting the
// size or the outline of a shared font empties its glyph cache.
struct OpenFont {
    bool bold = false;
    int size = 0;
    int outline = 0;
    TTF_Font* font = nullptr;
    unsigned long lastUse = 0;
};

struct Library {
    bool started = false;
    bool startFailed = false;
    Face faces[2] = {{"fonts/DejaVuSans.ttf", {}}, {"fonts/DejaVuSans-Bold.ttf", {}}};
    std::vector<OpenFont> open;
    unsigned long uses = 0;
    // One more font per weight, only for measuring, set to whatever size is asked: trying
    // sizes to fit a text in its box would otherwise open a font for every size tried.
    TTF_Font* measuring[2] = {nullptr, nullptr};
    int measuringSize[2] = {0, 0};
};

Library& Lib() {
    static Library library;
    return library;
}

bool Start() {
    Library& lib = Lib();
    if (lib.started) return true;
    if (lib.startFailed) return false;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        lib.startFailed = true;
        Log::Debug(std::string("text: cannot start the font library: ") + TTF_GetError());
        return false;
    }
    lib.started = true;
    return true;
}

bool Read(Face& face) {
    if (face.read) return true;
    if (face.failed) return false;
    auto bytes = ReadAsset(face.file);
    if (!bytes || bytes->empty()) {
        face.failed = true;
        Log::Debug(std::string("text: cannot read ") + face.file);
        return false;
    }
    face.data = std::move(*bytes);
    face.read = true;
    return true;
}

TTF_Font* Open(Face& face, int pixelSize, int outline) {
    SDL_RWops* rw = SDL_RWFromConstMem(face.data.data(), static_cast<int>(face.data.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
        face.failed = true;
        Log::Debug(std::string("text: cannot open ") + face.file + ": " + TTF_GetError());
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font, outline);
    return font;
}

} // namespace

_TTF_Font* FontLibrary::Get(bool bold, int pixelSize, int outline) {
    if (pixelSize < 1) pixelSize = 1;
    if (outline < 0) outline = 0;
    if (!Start()) return nullptr;
    Library& lib = Lib();
    ++lib.uses;
    for (OpenFont& open : lib.open) {
        if (open.bold == bold && open.size == pixelSize && open.outline == outline) {
            open.lastUse = lib.uses;
            return open.font;
        }
    }
    Face& face = lib.faces[bold ? 1 : 0];
    if (!Read(face) || face.failed) return nullptr;
    TTF_Font* font = Open(face, pixelSize, outline);
    if (!font) return nullptr;
    if (lib.open.size() >= kMostOpen) {
        auto oldest = std::min_element(
            lib.open.begin(), lib.open.end(),
            [](const OpenFont& a, const OpenFont& b) { return a.lastUse < b.lastUse; });
        TTF_CloseFont(oldest->font);
        lib.open.erase(oldest);
    }
    lib.open.push_back({bold, pixelSize, outline, font, lib.uses});
    return font;
}

_TTF_Font* FontLibrary::Measuring(bool bold, int pixelSize) {
    if (pixelSize < 1) pixelSize = 1;
    if (!Start()) return nullptr;
    Library& lib = Lib();
    const int weight = bold ? 1 : 0;
    TTF_Font*& font = lib.measuring[weight];
    if (!font) {
        Face& face = lib.faces[weight];
        if (!Read(face) || face.failed) return nullptr;
        font = Open(face, pixelSize, 0);
        if (!font) return nullptr;
        lib.measuringSize[weight] = pixelSize;
    }
    if (lib.measuringSize[weight] != pixelSize) {
        if (TTF_SetFontSize(font, pixelSize) != 0) return nullptr;
        lib.measuringSize[weight] = pixelSize;
    }
    return font;
}

void FontLibrary::Shutdown() {
    Library& lib = Lib();
    for (int weight = 0; weight < 2; ++weight) {
        if (lib.measuring[weight]) TTF_CloseFont(lib.measuring[weight]);
        lib.measuring[weight] = nullptr;
        lib.measuringSize[weight] = 0;
    }
    for (OpenFont& open : lib.open)
        TTF_CloseFont(open.font);
    lib.open.clear();
    for (Face& face : lib.faces) {
        face.data.clear();
        face.read = false;
        face.failed = false;
    }
    if (lib.started) TTF_Quit();
    lib.started = false;
    lib.startFailed = false;
}

} // namespace engine
