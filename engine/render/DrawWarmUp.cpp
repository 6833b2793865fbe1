/*
 * Draws a tiny spot with throwaway textures, one per pixel format, first unclipped and then inside
 * a one-pixel clip. Both passes go through one helper that steps through the blend and scale
 * modes. The caller picks the render target beforehand, since nothing here sets it; the clip is
 * put back at the end.
 */
#include "engine/render/DrawWarmUp.h"

#include <SDL.h>
#include <initializer_list>

namespace engine {

namespace {

// The formats the game's pictures come in: rasterised SVGs and PNGs, and rasterised text.
constexpr Uint32 kFormats[] = {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888};

// With two textures a call makes 2 fills and 16 copies (2 blend modes, 2 textures, 2 scale modes,
// plain or turned); with none, just the fills.
void DrawEveryWay(SDL_Renderer* renderer, SDL_Texture* const* textures, int count) {
    const SDL_FRect spot{0, 0, 2, 2};
    for (SDL_BlendMode blend : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 128);
        SDL_RenderFillRectF(renderer, &spot);
        for (int i = 0; i < count; ++i) {
            SDL_Texture* texture = textures[i];
            SDL_SetTextureBlendMode(texture, blend);
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 128);
            for (SDL_ScaleMode scale : {SDL_ScaleModeNearest, SDL_ScaleModeLinear}) {
                SDL_SetTextureScaleMode(texture, scale);
                SDL_RenderCopyF(renderer, texture, nullptr, &spot);
                SDL_RenderCopyExF(renderer, texture, nullptr, &spot, 30, nullptr,
                                  SDL_FLIP_HORIZONTAL);
            }
        }
    }
}

} // namespace

void WarmUpDrawing(SDL_Renderer* renderer) {
    if (!renderer) return;
    // Needs room for one entry per element of kFormats, as the loop does not check the bound.
    SDL_Texture* textures[2] = {};
    int count = 0;
    for (Uint32 format : kFormats) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, 2, 2);
        // A format that fails is skipped without leaving a gap, so the first `count` entries are
        // valid.
        if (!texture) continue;
        const Uint32 pixels[4] = {0xffffffffu, 0x80808080u, 0xff000000u, 0x00ffffffu};
        SDL_UpdateTexture(texture, nullptr, pixels, 2 * sizeof(Uint32));
        textures[count++] = texture;
    }
    SDL_Rect previous{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    if (clipped) SDL_RenderGetClipRect(renderer, &previous);
    SDL_RenderSetClipRect(renderer, nullptr);
    DrawEveryWay(renderer, textures, count);
    const SDL_Rect clip{0, 0, 1, 1};
    SDL_RenderSetClipRect(renderer, &clip);
    DrawEveryWay(renderer, textures, count);
    SDL_RenderSetClipRect(renderer, clipped ? &previous : nullptr);
    // Drawing is queued; it has to reach the driver before the textures go.
    SDL_RenderFlush(renderer);
    for (int i = 0; i < count; ++i)
        SDL_DestroyTexture(textures[i]);
}

} // namespace engine
