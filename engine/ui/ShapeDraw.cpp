#include "engine/ui/ShapeDraw.h"

#include "engine/render/DrawCommands.h"
#include "engine/render/TextureMemory.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace engine {

namespace {

// More sizes than this means shapes are being resized continuously: start again rather than
// keep every size ever drawn.
constexpr std::size_t kMostShapes = 64;
// Samples per pixel side where an edge crosses a pixel.
constexpr int kEdgeSamples = 4;
// A shape of this many pixels or more is drawn in pieces from a small one (DrawSliced).
constexpr long kSlicedArea = 256 * 256;

struct ShapeKey {
    SDL_Renderer* renderer;
    int width, height;
    int quarterRadius; // the radius in quarter pixels
    bool operator<(const ShapeKey& o) const {
        return std::tie(renderer, width, height, quarterRadius) <
               std::tie(o.renderer, o.width, o.height, o.quarterRadius);
    }
};

std::map<ShapeKey, SDL_Texture*>& Shapes() {
    static std::map<ShapeKey, SDL_Texture*> shapes;
    return shapes;
}

// Shapes given up while a frame may still name them; freed before the next frame draws.
std::vector<SDL_Texture*>& Retired() {
    static std::vector<SDL_Texture*> retired;
    return retired;
}

void Destroy(SDL_Texture* texture) {
    NoteTextureDestroyed(texture);
    SDL_DestroyTexture(texture);
}

// Whether a point (pixels from the top left) lies inside the rounded rectangle.
bool Inside(float x, float y, float w, float h, float r) {
    float cx = std::clamp(x, r, w - r);
    float cy = std::clamp(y, r, h - r);
    float dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= r * r;
}

// White where the shape is, see-through outside, partly covered pixels in between.
SDL_Surface* Rasterise(int w, int h, float r) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        const auto fy = static_cast<float>(y);
        for (int x = 0; x < w; ++x) {
            const auto fx = static_cast<float>(x);
            // Away from the corners a pixel is wholly inside.
            bool nearCorner = (fx < r || fx + 1 > fw - r) && (fy < r || fy + 1 > fh - r);
            int covered = kEdgeSamples * kEdgeSamples;
            if (nearCorner) {
                covered = 0;
                for (int sy = 0; sy < kEdgeSamples; ++sy)
                    for (int sx = 0; sx < kEdgeSamples; ++sx)
                        covered +=
                            Inside(fx + (static_cast<float>(sx) + 0.5f) / kEdgeSamples,
                                   fy + (static_cast<float>(sy) + 0.5f) / kEdgeSamples, fw, fh, r);
            }
            Uint32 alpha = static_cast<Uint32>(covered * 255 / (kEdgeSamples * kEdgeSamples));
            row[x] = (alpha << 24) | 0x00ffffffu;
        }
    }
    return surface;
}

SDL_Texture* ShapeTexture(SDL_Renderer* renderer, int w, int h, float radius) {
    ShapeKey key{renderer, w, h, static_cast<int>(std::lround(radius * 4))};
    auto& shapes = Shapes();
    if (auto it = shapes.find(key); it != shapes.end()) return it->second;
    if (shapes.size() >= kMostShapes) {
        for (auto& [old, made] : shapes)
            Retired().push_back(made);
        shapes.clear();
    }
    SDL_Surface* surface = Rasterise(w, h, static_cast<float>(key.quarterRadius) / 4);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    CountTexture(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    shapes[key] = texture;
    return texture;
}

// The side of the small square shape a large one with that radius is drawn from: its
// corners and three alike columns and rows between them.
int SlicedSide(float radius) {
    return 2 * static_cast<int>(std::ceil(radius)) + 3;
}

// A large shape is drawn from a small one with the same corners: its corners as they are,
// its straight edges and middle stretched from the small one's middle column and row, which
// are alike with the columns and rows beside them, so the stretching blends nothing else in.
// The same pixels as the whole shape, for a few kilobytes instead of megabytes.
bool DrawSliced(SDL_Renderer* renderer, float left, float top, int w, int h, int shown,
                float radius, Rgba8 tint) {
    const int corner = static_cast<int>(std::ceil(radius));
    const int side = SlicedSide(radius);
    if (w < side || h < side) return false;
    SDL_Texture* texture = ShapeTexture(renderer, side, side, radius);
    if (!texture) return false;
    // Source and target spans of the three columns (and rows): corner, middle, corner.
    const int sourceStart[3] = {0, corner + 1, side - corner};
    const int sourceSize[3] = {corner, 1, corner};
    const int columnStart[3] = {0, corner, w - corner};
    const int columnSize[3] = {corner, w - 2 * corner, corner};
    const int rowStart[3] = {0, corner, h - corner};
    const int rowSize[3] = {corner, h - 2 * corner, corner};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A fill bar's straight cut falls across the pieces it reaches.
            const int width = std::min(columnSize[column], shown - columnStart[column]);
            if (width <= 0 || rowSize[row] <= 0) continue;
            const bool stretched = column == 1;
            SDL_Rect part{sourceStart[column], sourceStart[row],
                          stretched ? 1 : std::min(width, sourceSize[column]), sourceSize[row]};
            SDL_FRect target{left + static_cast<float>(columnStart[column]),
                             top + static_cast<float>(rowStart[row]), static_cast<float>(width),
                             static_cast<float>(rowSize[row])};
            DrawCopy(renderer, texture, &part, target, tint);
        }
    }
    return true;
}

} // namespace

namespace {
// Where a rounded rectangle lands on whole pixels, and the radius of its shape.
struct ShapePlace {
    float left, top;
    int width, height;
    float radius;
};

// False when it is too small to have rounded corners (a plain fill) or covers no pixel.
bool PlaceShape(const Rect& rect, float radius, ShapePlace* place) {
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    if (radius <= 0.5f) return false;
    place->left = std::round(rect.x);
    place->top = std::round(rect.y);
    place->width = static_cast<int>(std::round(rect.x + rect.w) - place->left);
    place->height = static_cast<int>(std::round(rect.y + rect.h) - place->top);
    place->radius = std::min(radius, static_cast<float>(std::min(place->width, place->height)) / 2);
    return place->width >= 1 && place->height >= 1;
}

// Whether the shape is drawn in pieces (DrawSliced) rather than from a texture of its own.
bool Sliced(const ShapePlace& place) {
    const int side = SlicedSide(place.radius);
    return static_cast<long>(place.width) * place.height >= kSlicedArea && place.width >= side &&
           place.height >= side;
}
} // namespace

void FillRoundedRect(SDL_Renderer* renderer, const Rect& rect, float radius, Color color,
                     float cutRight) {
    if (!renderer || rect.w <= 0 || rect.h <= 0 || color.a <= 0 || cutRight <= rect.x) return;
    Rgba8 tint{ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b),
               ChannelByte(color.a)};
    const float clamped = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    if (clamped <= 0.5f) {
        SDL_FRect box{rect.x, rect.y, std::min(rect.w, cutRight - rect.x), rect.h};
        DrawFill(renderer, box, tint);
        return;
    }
    ShapePlace place{};
    if (!PlaceShape(rect, radius, &place)) return;
    const int shown = std::min(place.width, static_cast<int>(std::round(cutRight) - place.left));
    if (shown < 1) return;
    if (Sliced(place) && DrawSliced(renderer, place.left, place.top, place.width, place.height,
                                    shown, place.radius, tint))
        return;
    SDL_Texture* texture = ShapeTexture(renderer, place.width, place.height, place.radius);
    if (!texture) return;
    // A fill bar shows the left part of the whole shape: its right end is cut straight.
    SDL_Rect part{0, 0, shown, place.height};
    SDL_FRect target{place.left, place.top, static_cast<float>(shown),
                     static_cast<float>(place.height)};
    DrawCopy(renderer, texture, &part, target, tint);
}

void PrepareRoundedRect(SDL_Renderer* renderer, const Rect& rect, float radius) {
    ShapePlace place{};
    if (!renderer || rect.w <= 0 || rect.h <= 0 || !PlaceShape(rect, radius, &place)) return;
    if (Sliced(place))
        ShapeTexture(renderer, SlicedSide(place.radius), SlicedSide(place.radius), place.radius);
    else
        ShapeTexture(renderer, place.width, place.height, place.radius);
}

void ReleaseShapeTextures() {
    FreeRetiredShapes();
    for (auto& [key, texture] : Shapes())
        Destroy(texture);
    Shapes().clear();
}

void FreeRetiredShapes() {
    for (SDL_Texture* texture : Retired())
        Destroy(texture);
    Retired().clear();
}

int ShapeTextureCount() {
    return static_cast<int>(Shapes().size());
}

} // namespace engine
