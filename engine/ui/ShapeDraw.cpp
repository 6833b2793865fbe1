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

std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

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
} // namespace

void FillRoundedRect(SDL_Renderer* renderer, const Rect& rect, float radius, Color color,
                     float cutRight) {
    if (!renderer || rect.w <= 0 || rect.h <= 0 || color.a <= 0 || cutRight <= rect.x) return;
    Rgba8 tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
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
    if (renderer && rect.w > 0 && rect.h > 0 && PlaceShape(rect, radius, &place))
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
