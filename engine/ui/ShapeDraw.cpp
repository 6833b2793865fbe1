#include "engine/ui/ShapeDraw.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Outline of the rounded rectangle, clockwise on screen.
std::vector<SDL_FPoint> Outline(const Rect& r, float radius) {
    std::vector<SDL_FPoint> points;
    if (radius <= 0.5f) {
        points = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
        return points;
    }
    const int steps = std::clamp(static_cast<int>(radius / 2), 4, 16);
    // Corner centres in drawing order: top-right, bottom-right, bottom-left, top-left.
    const SDL_FPoint centres[4] = {{r.x + r.w - radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + radius}};
    const float pi = std::numbers::pi_v<float>;
    for (int corner = 0; corner < 4; ++corner) {
        float start = -pi / 2 + static_cast<float>(corner) * pi / 2;
        for (int i = 0; i <= steps; ++i) {
            float a = start + (pi / 2) * static_cast<float>(i) / static_cast<float>(steps);
            points.push_back({centres[corner].x + radius * std::cos(a),
                              centres[corner].y + radius * std::sin(a)});
        }
    }
    return points;
}

// The part of a convex polygon left of x = limit.
std::vector<SDL_FPoint> CutRight(const std::vector<SDL_FPoint>& polygon, float limit) {
    std::vector<SDL_FPoint> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        SDL_FPoint a = polygon[i];
        SDL_FPoint b = polygon[(i + 1) % polygon.size()];
        bool aIn = a.x <= limit, bIn = b.x <= limit;
        if (aIn) out.push_back(a);
        if (aIn != bIn) {
            float t = (limit - a.x) / (b.x - a.x);
            out.push_back({limit, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

} // namespace

void FillRoundedRect(SDL_Renderer* renderer, const Rect& rect, float radius, Color color,
                     float cutRight) {
    if (rect.w <= 0 || rect.h <= 0 || color.a <= 0 || cutRight <= rect.x) return;
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    if (radius <= 0.5f) {
        // A plain rectangle is much cheaper as a filled rectangle than as triangles.
        SDL_FRect box{rect.x, rect.y, std::min(rect.w, cutRight - rect.x), rect.h};
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                               Channel(color.a));
        SDL_RenderFillRectF(renderer, &box);
        return;
    }
    std::vector<SDL_FPoint> polygon = Outline(rect, radius);
    if (cutRight < rect.x + rect.w) polygon = CutRight(polygon, cutRight);
    if (polygon.size() < 3) return;
    SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(polygon.size());
    for (const auto& p : polygon)
        vertices.push_back({p, c, {0, 0}});
    // A fan from the first corner covers a convex outline.
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

} // namespace engine
