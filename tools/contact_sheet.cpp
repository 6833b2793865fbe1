// Lays every SVG sprite under a folder out on one labelled sheet, each rasterised by SDL_image
// exactly as the game does, so the whole look can be judged at a glance.
//
// Build (no CMake needed):
//   g++ -std=c++20 -O2 -Wall -Wextra -Werror tools/contact_sheet.cpp -o contact_sheet
//       $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf)
// Use:
//   contact_sheet assets/sprites sheet.png [--cell PIXELS] [--columns N] [--only SUBSTRING]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Labels are optional: if this font cannot be opened, the sheet is still made without them.
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Returns null when the file cannot be opened or parsed; otherwise the caller frees the surface.
// The stream is closed here because the sized SVG loader leaves it open.
SDL_Surface* LoadSvg(const std::string& file, int width, int height) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return surface;
}

// Grey squares behind a sprite make its transparent parts visible. Squares at the right and bottom
// edges are cut to fit: in a 200-pixel cell the last one starts at 192 and is 8 wide.
void Checker(SDL_Surface* sheet, SDL_Rect area) {
    const int cell = 12;
    for (int y = 0; y < area.h; y += cell)
        for (int x = 0; x < area.w; x += cell) {
            Uint8 level = ((x / cell + y / cell) % 2) ? 205 : 180;
            SDL_Rect r{area.x + x, area.y + y, std::min(cell, area.w - x),
                       std::min(cell, area.h - y)};
            SDL_FillRect(sheet, &r, SDL_MapRGB(sheet->format, level, level, level));
        }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: contact_sheet DIR out.png [--cell PIXELS] [--columns N] "
                             "[--only SUBSTRING]\n");
        return 2;
    }
    std::string dir = argv[1], out = argv[2], only;
    int cell = 200, columns = 8;
    // Options are read as flag and value pairs. Text that is not a number reads as 0 and is raised
    // to the minimum, which also keeps the divisions by columns valid.
    for (int i = 3; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--cell")
            cell = std::max(32, std::atoi(argv[i + 1]));
        else if (flag == "--columns")
            columns = std::max(1, std::atoi(argv[i + 1]));
        else if (flag == "--only")
            only = argv[i + 1];
        else {
            std::fprintf(stderr, "unknown flag %s\n", flag.c_str());
            return 2;
        }
    }

    std::vector<fs::path> files;
    std::error_code ec;
    // With the error code, a missing folder gives an empty range instead of an exception. The
    // --only text is matched against the whole path, folder included, and when it is not given
    // every path matches.
    for (auto& entry : fs::recursive_directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".svg" &&
            entry.path().string().find(only) != std::string::npos)
            files.push_back(entry.path());
    if (ec || files.empty()) {
        std::fprintf(stderr, "no SVG files under %s\n", dir.c_str());
        return 1;
    }
    // Directory order is unspecified; sorting keeps the sheet's layout the same between runs.
    std::sort(files.begin(), files.end());

    // No SDL subsystem is asked for, since drawing on surfaces needs no display.
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "init: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Font* font = TTF_OpenFont(kFont, 13);
    const int label = 18, pad = 6;
    // Rounds up so that a part-filled last row gets its space: 17 files in 8 columns make 3 rows.
    int rows = (static_cast<int>(files.size()) + columns - 1) / columns;
    int pitchX = cell + pad, pitchY = cell + label + pad;
    // The extra pad closes the right and bottom edges, as each cell carries its gap on one side
    // only. Eight columns of 200 give 8 * 206 + 6 = 1654 pixels.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, columns * pitchX + pad, rows * pitchY + pad, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 40, 44, 60));

    int failures = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        SDL_Rect area{pad + col * pitchX, pad + row * pitchY, cell, cell};
        Checker(sheet, area);
        std::string name = fs::relative(files[i], dir).string();
        SDL_Surface* sprite = LoadSvg(files[i].string(), cell, cell);
        // A sprite that fails leaves its checkered cell empty but labelled, and the rest are still
        // drawn.
        if (!sprite) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), IMG_GetError());
            ++failures;
        } else {
            // Centres a sprite that does not fill the cell: one of 200 by 100 in a 200-pixel cell
            // sits 50 pixels down.
            SDL_Rect place{area.x + (cell - sprite->w) / 2, area.y + (cell - sprite->h) / 2,
                           sprite->w, sprite->h};
            SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(sprite, nullptr, sheet, &place);
            SDL_FreeSurface(sprite);
        }
        if (font) {
            SDL_Surface* text =
                TTF_RenderUTF8_Blended(font, name.c_str(), SDL_Color{235, 235, 245, 255});
            if (text) {
                SDL_Rect at{area.x, area.y + cell + 2, std::min(text->w, cell), text->h};
                // The blit takes its size from the source rectangle, so this is what crops a long
                // name at the cell's width and keeps it out of the next column.
                SDL_Rect src{0, 0, at.w, text->h};
                SDL_BlitSurface(text, &src, sheet, &at);
                SDL_FreeSurface(text);
            }
        }
    }
    // The sheet is saved even when sprites failed, but the exit status is 0 only if the save and
    // every sprite succeeded.
    int result = IMG_SavePNG(sheet, out.c_str()) == 0 && failures == 0 ? 0 : 1;
    std::printf("%s: %zu sprites, %d failed\n", out.c_str(), files.size(), failures);
    SDL_FreeSurface(sheet);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return result;
}
