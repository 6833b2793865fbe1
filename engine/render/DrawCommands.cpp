/*
 * Turns each drawing call into a DrawCommand, then either appends it to the list being recorded or
 * carries it out on SDL at once. The Draw* functions describe the command, Emit picks the route,
 * and Run turns it into SDL calls, so replayed and direct drawing share one code path. Begin and
 * End bracket a recording through two shared variables, which hold one list at a time. A separate
 * shared record keeps which textures are opaque, consulted when a copy is described, and how many
 * were destroyed.
 */
#include "engine/render/DrawCommands.h"

#include "engine/render/TextureMemory.h"

#include <SDL.h>
#include <cmath>
#include <unordered_set>

namespace engine {

namespace {

// The list recording now, if any. Drawing happens on the main thread only.
DrawCommands* gRecording = nullptr;
SDL_Renderer* gRecordingFor = nullptr;

struct TextureMarks {
    std::unordered_set<SDL_Texture*> opaque;
    std::uint64_t destroyed = 0;
};

// Built on first call, so a texture can be marked even before this file's own globals would have
// been set up.
TextureMarks& Marks() {
    static TextureMarks marks;
    return marks;
}

// gRecordingFor keeps its old value after End, so gRecording has to be tested too. Drawing for
// another renderer while a list records gets null here and is done at once.
DrawCommands* RecordingFor(SDL_Renderer* renderer) {
    return gRecording && renderer == gRecordingFor ? gRecording : nullptr;
}

void Run(SDL_Renderer* renderer, const DrawCommand& c) {
    switch (c.kind) {
    case DrawCommand::Kind::Clear:
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderClear(renderer);
        break;
    case DrawCommand::Kind::Fill: {
        SDL_SetRenderDrawBlendMode(renderer, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_FRect rect{c.x, c.y, c.w, c.h};
        SDL_RenderFillRectF(renderer, &rect);
        break;
    }
    case DrawCommand::Kind::Copy: {
        SDL_SetTextureBlendMode(c.texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        SDL_Rect source{c.sx, c.sy, c.sw, c.sh};
        SDL_FRect target{c.x, c.y, c.w, c.h};
        const SDL_Rect* part = c.wholeTexture ? nullptr : &source;
        // A picture copied pixel for pixel (unturned, at its own size, on whole pixels) looks
        // the same sampled either way, and the nearest texel is far cheaper for a software
        // rasteriser than blending four: a third of a run frame's work on Mesa's llvmpipe.
        int pictureW = c.sw, pictureH = c.sh;
        // A whole-texture copy carries zeros in sw and sh, so the real size is asked for. If the
        // query fails they stay 0 and a visible target counts as scaled.
        if (c.wholeTexture) SDL_QueryTexture(c.texture, nullptr, nullptr, &pictureW, &pictureH);
        // A 64x64 picture sent to 64x64 at (10, 20) passes; at (10.5, 20), or drawn 65 wide, it is
        // sampled linearly.
        const bool pixelForPixel = c.angle == 0 && c.w == static_cast<float>(pictureW) &&
                                   c.h == static_cast<float>(pictureH) && c.x == std::floor(c.x) &&
                                   c.y == std::floor(c.y);
        // Sampling is the texture's, not the copy's: the renderer queues copies, and one drawn
        // before a change of sampling must reach the driver first, or every queued copy of the
        // texture is sampled the last way (the same picture shown both pixel for pixel and
        // scaled in one frame would come out blocky or blurred).
        const SDL_ScaleMode sampling = pixelForPixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode current = sampling;
        // `current` starts out equal to the wanted mode, so a failed query would pass for a match;
        // testing the return code makes the mode be set in that case too.
        if (SDL_GetTextureScaleMode(c.texture, &current) != 0 || current != sampling) {
            SDL_RenderFlush(renderer);
            SDL_SetTextureScaleMode(c.texture, sampling);
        }
        if (c.angle == 0 && c.flip == 0)
            SDL_RenderCopyF(renderer, c.texture, part, &target);
        else
            SDL_RenderCopyExF(renderer, c.texture, part, &target, c.angle, nullptr,
                              static_cast<SDL_RendererFlip>(c.flip));
        break;
    }
    case DrawCommand::Kind::Clip: {
        SDL_Rect clip{c.sx, c.sy, c.sw, c.sh};
        SDL_RenderSetClipRect(renderer, c.sw < 0 ? nullptr : &clip);
        break;
    }
    }
}

// With no list recording for it, a null renderer drops the command.
void Emit(SDL_Renderer* renderer, const DrawCommand& command) {
    if (DrawCommands* list = RecordingFor(renderer))
        list->Add(command);
    else if (renderer)
        Run(renderer, command);
}

} // namespace

// A list destroyed between Begin and End must stop being the target, or the next Draw* call would
// append to freed memory.
DrawCommands::~DrawCommands() {
    if (gRecording == this) gRecording = nullptr;
}

void DrawCommands::Begin(SDL_Renderer* renderer) {
    commands_.clear();
    renderer_ = renderer;
    recording_ = true;
    gRecording = this;
    gRecordingFor = renderer;
}

void DrawCommands::End() {
    recording_ = false;
    // Another list may have begun since; ending this one must not cut that recording short.
    if (gRecording == this) gRecording = nullptr;
}

void DrawCommands::Replay(SDL_Renderer* renderer) const {
    // SDL keeps its clip between calls, so one left from earlier would cut the first commands; the
    // reset after the loop stops the list's last clip from reaching later drawing.
    SDL_RenderSetClipRect(renderer, nullptr);
    for (const DrawCommand& command : commands_)
        Run(renderer, command);
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Searches from the back, because the latest Clip command decides: a negative width there means
// the limit was lifted, even if older clips precede it. `clip` is written only when true is
// returned.
bool DrawCommands::CurrentClip(SDL_Rect* clip) const {
    for (auto it = commands_.rbegin(); it != commands_.rend(); ++it) {
        if (it->kind != DrawCommand::Kind::Clip) continue;
        if (it->sw < 0) return false;
        *clip = {it->sx, it->sy, it->sw, it->sh};
        return true;
    }
    return false;
}

void DrawClear(SDL_Renderer* renderer, Rgba8 color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    c.color = color;
    Emit(renderer, c);
}

void DrawCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
              const SDL_FRect& target, Rgba8 mod, float angle, int flip) {
    if (!texture) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Copy;
    c.texture = texture;
    c.color = mod;
    // Settled when the copy is described: marking the texture afterwards does not change commands
    // already recorded. An opaque texture with mod.a 255 replaces what is there; at 254 it blends.
    c.blend = mod.a < 255 || !IsOpaqueTexture(texture);
    if (source) {
        c.wholeTexture = false;
        c.sx = source->x;
        c.sy = source->y;
        c.sw = source->w;
        c.sh = source->h;
    }
    c.x = target.x;
    c.y = target.y;
    c.w = target.w;
    c.h = target.h;
    c.angle = angle;
    c.flip = static_cast<std::uint8_t>(flip);
    Emit(renderer, c);
}

void DrawFill(SDL_Renderer* renderer, const SDL_FRect& rect, Rgba8 color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.color = color;
    c.blend = color.a < 255;
    c.x = rect.x;
    c.y = rect.y;
    c.w = rect.w;
    c.h = rect.h;
    Emit(renderer, c);
}

void DrawSetClip(SDL_Renderer* renderer, const SDL_Rect* clip) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clip;
    // A negative width stands for "no limit"; Run and CurrentClip both test for it. A given
    // rectangle overwrites it below.
    c.sw = -1;
    if (clip) {
        c.sx = clip->x;
        c.sy = clip->y;
        c.sw = clip->w;
        c.sh = clip->h;
    }
    Emit(renderer, c);
}

bool DrawGetClip(SDL_Renderer* renderer, SDL_Rect* clip) {
    // While recording, SDL has not seen the clip yet, so its own answer would be out of date.
    if (DrawCommands* list = RecordingFor(renderer)) return list->CurrentClip(clip);
    if (!renderer || !SDL_RenderIsClipEnabled(renderer)) return false;
    SDL_RenderGetClipRect(renderer, clip);
    return true;
}

void MarkOpaqueTexture(SDL_Texture* texture, bool opaque) {
    if (!texture) return;
    if (opaque)
        Marks().opaque.insert(texture);
    else
        Marks().opaque.erase(texture);
}

bool IsOpaqueTexture(SDL_Texture* texture) {
    return Marks().opaque.count(texture) != 0;
}

// SameAs compares texture addresses only, so the count must rise for unmarked textures as well.
// Dropping the mark keeps a new texture at the same address from being copied unblended.
void NoteTextureDestroyed(SDL_Texture* texture) {
    UncountTexture(texture);
    Marks().opaque.erase(texture);
    ++Marks().destroyed;
}

std::uint64_t TexturesDestroyed() {
    return Marks().destroyed;
}

} // namespace engine
