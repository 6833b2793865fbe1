#include "engine/ui/FontLibrary.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <SDL_ttf.h>
#include <string>

namespace engine {

namespace {

struct Face {
    const char* file;
    std::string data; // TTF reads glyphs from these bytes while the font is open
    TTF_Font* font = nullptr;
    int size = 0;
    bool failed = false;
};

struct Library {
    bool started = false;
    bool startFailed = false;
    Face faces[2] = {{"fonts/DejaVuSans.ttf", {}}, {"fonts/DejaVuSans-Bold.ttf", {}}};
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

bool Open(Face& face, int pixelSize) {
    if (face.font) return true;
    if (face.failed) return false;
    auto bytes = ReadAsset(face.file);
    if (!bytes || bytes->empty()) {
        face.failed = true;
        Log::Debug(std::string("text: cannot read ") + face.file);
        return false;
    }
    face.data = std::move(*bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(face.data.data(), static_cast<int>(face.data.size()));
    face.font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!face.font) {
        face.failed = true;
        face.data.clear();
        Log::Debug(std::string("text: cannot open ") + face.file + ": " + TTF_GetError());
        return false;
    }
    face.size = pixelSize;
    return true;
}

} // namespace

_TTF_Font* FontLibrary::Get(bool bold, int pixelSize) {
    if (pixelSize < 1) pixelSize = 1;
    if (!Start()) return nullptr;
    Face& face = Lib().faces[bold ? 1 : 0];
    if (!Open(face, pixelSize)) return nullptr;
    if (face.size != pixelSize) {
        if (TTF_SetFontSize(face.font, pixelSize) != 0) return nullptr;
        face.size = pixelSize;
    }
    TTF_SetFontOutline(face.font, 0);
    return face.font;
}

void FontLibrary::Shutdown() {
    Library& lib = Lib();
    for (Face& face : lib.faces) {
        if (face.font) TTF_CloseFont(face.font);
        face.font = nullptr;
        face.data.clear();
        face.size = 0;
        face.failed = false;
    }
    if (lib.started) TTF_Quit();
    lib.started = false;
    lib.startFailed = false;
}

} // namespace engine
