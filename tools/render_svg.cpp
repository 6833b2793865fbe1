// Rasterises one SVG sprite to PNG the way the game does (SDL_image's IMG_LoadSizedSVG_RW),
// so what we look at is what the player sees.
//
// Build (no CMake needed):
//   g++ -std=c++20 -O2 -Wall -Wextra -Werror tools/render_svg.cpp -o render_svg
//       $(pkg-config --cflags --libs sdl2 SDL2_image)
// Use:
//   render_svg in.svg out.png [width [height]] [--tile N] [--bg RRGGBB|none]
// --tile repeats the picture N times side by side to check that road tiles and panels are
// seamless; --bg paints an opaque background under it (default: a grey checkerboard), and
// --bg none keeps the picture's own transparency (the desktop icons).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void FillCheckerboard(SDL_Surface* target) {
    const int cell = 16;
    for (int y = 0; y < target->h; y += cell)
        for (int x = 0; x < target->w; x += cell) {
            bool dark = ((x / cell) + (y / cell)) % 2 == 0;
            Uint8 level = dark ? 150 : 190;
            SDL_Rect r{x, y, cell, cell};
            SDL_FillRect(target, &r, SDL_MapRGB(target->format, level, level, level));
        }
}

constexpr long kTransparent = -2;

int Usage() {
    std::fprintf(
        stderr,
        "usage: render_svg in.svg out.png [width [height]] [--tile N] [--bg RRGGBB|none]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string in, out;
    int width = 0, height = 0, tiles = 1;
    long background = -1;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--tile" && i + 1 < argc) {
            tiles = std::atoi(argv[++i]);
        } else if (arg == "--bg" && i + 1 < argc) {
            const std::string colour = argv[++i];
            background = colour == "none" ? kTransparent : std::strtol(colour.c_str(), nullptr, 16);
        } else if (positional == 0) {
            in = arg, ++positional;
        } else if (positional == 1) {
            out = arg, ++positional;
        } else if (positional == 2) {
            width = std::atoi(arg.c_str()), ++positional;
        } else if (positional == 3) {
            height = std::atoi(arg.c_str()), ++positional;
        } else {
            return Usage();
        }
    }
    if (in.empty() || out.empty() || tiles < 1 || width < 0 || height < 0) return Usage();

    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RWops* rw = SDL_RWFromFile(in.c_str(), "rb");
    if (!rw) {
        std::fprintf(stderr, "%s: %s\n", in.c_str(), SDL_GetError());
        return 1;
    }
    SDL_Surface* sprite = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!sprite) {
        std::fprintf(stderr, "%s: %s\n", in.c_str(), IMG_GetError());
        return 1;
    }
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, sprite->w * tiles, sprite->h, 32, SDL_PIXELFORMAT_RGBA32);
    if (background >= 0)
        SDL_FillRect(sheet, nullptr,
                     SDL_MapRGB(sheet->format, (background >> 16) & 255, (background >> 8) & 255,
                                background & 255));
    else if (background != kTransparent)
        FillCheckerboard(sheet);
    // Without a background the sprite's pixels, transparency and all, are the picture.
    SDL_SetSurfaceBlendMode(sprite,
                            background == kTransparent ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    for (int t = 0; t < tiles; ++t) {
        SDL_Rect place{t * sprite->w, 0, sprite->w, sprite->h};
        SDL_BlitSurface(sprite, nullptr, sheet, &place);
    }
    int result = IMG_SavePNG(sheet, out.c_str()) == 0 ? 0 : 1;
    if (result != 0) std::fprintf(stderr, "%s: %s\n", out.c_str(), IMG_GetError());
    std::printf("%s: %dx%d\n", out.c_str(), sprite->w, sprite->h);
    SDL_FreeSurface(sheet);
    SDL_FreeSurface(sprite);
    SDL_Quit();
    return result;
}
