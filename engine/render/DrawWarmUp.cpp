#include "engine/render/DrawWarmUp.h"

#include <SDL.h>
#include <initializer_list>
#include <iterator>

namespace engine {

namespace {

// The formats the game's pictures come in: rasterised SVGs and PNGs, and rasterised text.
constexpr Uint32 kFormats[] = {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888};
// llvmpipe samples a side that is a power of two apart from one that is not: pictures with
// every kind of side. Most pictures are drawn at their own size, whatever that is: their sides
// are seldom powers of two, so the common ways need the last size only.
constexpr SDL_Point kSizes[] = {{2, 2}, {4, 3}, {3, 4}, {3, 3}};
constexpr int kCommonSizes = 1;
constexpr int kMostTextures = static_cast<int>(std::size(kFormats) * std::size(kSizes));

void DrawEveryWay(SDL_Renderer* renderer, SDL_Texture* const* textures, int count, WarmUp amount) {
    const SDL_FRect spot{0, 0, 2, 2};
    for (SDL_BlendMode blend : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
        // The common ways are blended: text and pictures over a backdrop, a fading curtain.
        if (blend == SDL_BLENDMODE_NONE && amount == WarmUp::Common) continue;
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 128);
        SDL_RenderFillRectF(renderer, &spot);
        for (int i = 0; i < count; ++i) {
            SDL_Texture* texture = textures[i];
            SDL_SetTextureBlendMode(texture, blend);
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 128);
            for (SDL_ScaleMode scale : {SDL_ScaleModeNearest, SDL_ScaleModeLinear}) {
                // A picture scaled is sampled between texels: not a common way.
                if (scale == SDL_ScaleModeLinear && amount == WarmUp::Common) continue;
                // A texture's sampling is not part of a queued copy: the copies queued before
                // must reach the driver before it changes, or they are all drawn the last way.
                SDL_RenderFlush(renderer);
                SDL_SetTextureScaleMode(texture, scale);
                SDL_RenderCopyF(renderer, texture, nullptr, &spot);
                SDL_RenderCopyExF(renderer, texture, nullptr, &spot, 30, nullptr,
                                  SDL_FLIP_HORIZONTAL);
            }
        }
    }
}

} // namespace

void WarmUpDrawing(SDL_Renderer* renderer, WarmUp amount) {
    if (!renderer) return;
    SDL_Texture* textures[kMostTextures] = {};
    int count = 0;
    const int sizes = static_cast<int>(std::size(kSizes));
    for (Uint32 format : kFormats) {
        // Both formats are sampled alike: one serves to find the common ways.
        if (amount == WarmUp::Common && format != kFormats[0]) break;
        for (int s = amount == WarmUp::Common ? sizes - kCommonSizes : 0; s < sizes; ++s) {
            const SDL_Point size = kSizes[s];
            SDL_Texture* texture =
                SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
            if (!texture) continue;
            Uint32 pixels[16] = {};
            for (int p = 0; p < size.x * size.y; ++p)
                pixels[p] = p % 2 ? 0x80808080u : 0xffffffffu;
            SDL_UpdateTexture(texture, nullptr, pixels, size.x * static_cast<int>(sizeof(Uint32)));
            textures[count++] = texture;
        }
    }
    SDL_Rect previous{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    if (clipped) SDL_RenderGetClipRect(renderer, &previous);
    // llvmpipe compiles some ways again the second time a fill follows copies and copies a
    // fill, never after: every way is drawn three times over, once clipped.
    const SDL_Rect clip{0, 0, 1, 1};
    for (const SDL_Rect* limit :
         {static_cast<const SDL_Rect*>(nullptr), &clip, static_cast<const SDL_Rect*>(nullptr)}) {
        SDL_RenderSetClipRect(renderer, limit);
        DrawEveryWay(renderer, textures, count, amount);
    }
    SDL_RenderSetClipRect(renderer, clipped ? &previous : nullptr);
    // Drawing is queued; it has to reach the driver before the textures go.
    SDL_RenderFlush(renderer);
    for (int i = 0; i < count; ++i)
        SDL_DestroyTexture(textures[i]);
}

} // namespace engine
