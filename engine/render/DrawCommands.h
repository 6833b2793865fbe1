#pragma once
// One frame's drawing as a list of commands. The world and the canvases describe their frame
// into the list; the renderer then compares it with the last frame's and, when nothing would
// change on the screen (a still menu), neither draws nor shows the frame again. Copies of
// pictures with no see-through pixel are drawn without blending.
//
// Drawing code calls the Draw* functions below with its SDL renderer: while a list records for
// that renderer they append to it, otherwise they draw at once.
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba8&) const = default;
};

struct DrawCommand {
    enum class Kind : std::uint8_t { Clear, Copy, Fill, Clip };
    Kind kind = Kind::Clear;
    bool blend = false; // copies and fills: blended over what is there, else replacing it
    bool wholeTexture = true;
    std::uint8_t flip = 0; // SDL_RendererFlip bits
    Rgba8 color;           // clear and fill colour; a copy's colour and alpha modulation
    SDL_Texture* texture = nullptr;
    int sx = 0, sy = 0, sw = 0, sh = 0; // the copied part of the texture; a clip rectangle
    float x = 0, y = 0, w = 0, h = 0;   // where a copy or fill lands, in screen pixels
    float angle = 0;                    // clockwise degrees on screen
    bool operator==(const DrawCommand&) const = default;
};

class DrawCommands {
public:
    DrawCommands() = default;
    ~DrawCommands();
    DrawCommands(const DrawCommands&) = delete;
    DrawCommands& operator=(const DrawCommands&) = delete;

    // Empties the list and records every Draw* call made for `renderer` until End.
    void Begin(SDL_Renderer* renderer);
    void End();
    bool Recording() const { return recording_; }

    const std::vector<DrawCommand>& Commands() const { return commands_; }
    // Whether both lists draw the same pixels from the same textures.
    bool SameAs(const DrawCommands& other) const { return commands_ == other.commands_; }
    // Draws the list into the renderer's current target.
    void Replay(SDL_Renderer* renderer) const;

    void Add(const DrawCommand& command) { commands_.push_back(command); }
    // The clip rectangle recorded last (false: none).
    bool CurrentClip(SDL_Rect* clip) const;

private:
    SDL_Renderer* renderer_ = nullptr;
    bool recording_ = false;
    std::vector<DrawCommand> commands_;
};

// Fills the whole target, clip rectangle or not.
void DrawClear(SDL_Renderer* renderer, Rgba8 color);
// Copies a texture (or the `source` part of it) to `target`, tinted by `mod`; turned by
// `angle` clockwise degrees and mirrored by `flip` around the target's centre. Blended unless
// the texture is known to be opaque and `mod` is opaque.
void DrawCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
              const SDL_FRect& target, Rgba8 mod, float angle = 0, int flip = 0);
// A flat rectangle, blended when its colour is see-through.
void DrawFill(SDL_Renderer* renderer, const SDL_FRect& rect, Rgba8 color);
// Limits the following drawing to `clip` (null: no limit).
void DrawSetClip(SDL_Renderer* renderer, const SDL_Rect* clip);
// The current clip rectangle; false when drawing is not clipped.
bool DrawGetClip(SDL_Renderer* renderer, SDL_Rect* clip);

// Textures whose every pixel is opaque are drawn without blending. The texture's maker marks
// them; a destroyed texture must be forgotten (its address may come back for another).
void MarkOpaqueTexture(SDL_Texture* texture, bool opaque);
bool IsOpaqueTexture(SDL_Texture* texture);
// Every destroyed texture counts here, so a frame that names a texture at a reused address
// is never mistaken for the last one.
void NoteTextureDestroyed(SDL_Texture* texture);
std::uint64_t TexturesDestroyed();

} // namespace engine
