/*
 * Fits text into a box, rasterises it into one texture and draws that texture until the style
 * changes. Update compares the new style with the stored one, and on a difference drops the
 * texture, lets Fit choose a size and line breaking, and has Rasterise paint the block that Draw
 * later places in the rectangle. Fit works by laying the text out at trial sizes, and MeasureText
 * runs the same steps without painting. The last fitted size is kept between updates to shorten
 * the next search. Live rasters register themselves in a shared set, so their textures can be
 * released together.
 */
#include "engine/ui/TextRaster.h"

#include "engine/core/Log.h"
#include "engine/render/DrawCommands.h"
#include "engine/render/TextureMemory.h"
#include "engine/ui/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {

// Holds pointers without owning them: the constructor adds a raster and the destructor removes it,
// so ReleaseAllTextRasters meets no dead one.
std::unordered_set<TextRaster*>& Live() {
    static std::unordered_set<TextRaster*> live;
    return live;
}

// Compares the bytes that reach the pixels, so a colour change too small to alter a byte does not
// cause a new raster. Alpha is left out on purpose; see SamePixels.
bool SameRgb(Color a, Color b) {
    return ChannelByte(a.r) == ChannelByte(b.r) && ChannelByte(a.g) == ChannelByte(b.g) &&
           ChannelByte(a.b) == ChannelByte(b.b);
}

// The outline grows with the text, at one sixteenth of its size but at least 1 pixel: 48 gives 3,
// 10 gives 1.
int OutlineWidth(const TextStyle& style, int pixelSize) {
    if (style.outline.a <= 0) return 0;
    return std::max(1, pixelSize / 16);
}

int TextWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Lines of the text: its own line breaks, and with a width limit, breaks between words.
// A word longer than the limit stays whole (shrinking to fit takes care of it).
std::vector<std::string> BreakLines(TTF_Font* font, const std::string& text, int maxWidth) {
    // A limit of zero or less means no wrapping. Empty paragraphs still give a line, so "a\n"
    // yields "a" and an empty line, and an empty text yields one empty line.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? end : end - start);
        if (maxWidth <= 0) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            std::size_t pos = 0;
            while (pos <= paragraph.size()) {
                std::size_t space = paragraph.find(' ', pos);
                std::string word = paragraph.substr(
                    pos, space == std::string::npos ? std::string::npos : space - pos);
                std::string candidate = line.empty() ? word : line + " " + word;
                // Words are added greedily until the next one would pass the limit. The check for
                // an empty line lets a word that is too long on its own start a line instead of
                // leaving a blank one before it.
                if (!line.empty() && TextWidth(font, candidate) > maxWidth) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                if (space == std::string::npos) break;
                pos = space + 1;
            }
            lines.push_back(line);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

struct Layout {
    std::vector<std::string> lines;
    int width = 0, height = 0; // including the outline
    int outline = 0;
    int lineSkip = 0;
};

// Measures the block at one size without painting it. If no font is available the layout has no
// lines and zero size, which Rasterise treats as nothing to draw.
Layout LayOut(const TextStyle& style, int pixelSize) {
    Layout layout;
    TTF_Font* font = FontLibrary::Measuring(style.bold, pixelSize);
    if (!font) return layout;
    layout.outline = OutlineWidth(style, pixelSize);
    // The outline takes room on both sides of a line. The minimum of 1 matters because BreakLines
    // would read 0 as no limit.
    int wrapWidth = style.wrap ? std::max(1, style.boxWidth - 2 * layout.outline) : 0;
    layout.lines = BreakLines(font, style.text, wrapWidth);
    layout.lineSkip = TTF_FontLineSkip(font);
    for (const auto& line : layout.lines)
        layout.width = std::max(layout.width, TextWidth(font, line));
    int count = static_cast<int>(layout.lines.size());
    // The last line needs only the font's height, not a full skip: three lines with a skip of 50
    // and a height of 48 take 148 pixels before the outline.
    layout.height = (count - 1) * layout.lineSkip + TTF_FontHeight(font);
    layout.width += 2 * layout.outline;
    layout.height += 2 * layout.outline;
    return layout;
}

bool Fits(const Layout& layout, const TextStyle& style) {
    return layout.width <= style.boxWidth && layout.height <= style.boxHeight;
}

// The largest size up to the asked one whose text fits the box (the smallest size when none).
// Text grows with its size, so this is where fitting stops. A label whose text changes (a
// distance counting up) nearly always stops where it did last time: `lastFit` is looked at
// first, and one size up, which settles most changes in two measurements instead of eight.
int FitSize(const TextStyle& style, int lastFit) {
    constexpr int smallest = 4;
    // Without a box to fit, or with shrinking off, the asked size is used even if the text
    // overflows.
    if (!style.shrinkToFit || style.boxWidth <= 0 || style.boxHeight <= 0) return style.pixelSize;
    auto fits = [&](int size) { return Fits(LayOut(style, size), style); };
    int best = smallest;
    int lo = smallest, hi = style.pixelSize;
    // A hint of 0 means there is none. With 48 asked and a hint of 30, a text that fits at 30 but
    // not at 31 returns at once; if 30 fails the search covers 4 to 29, and if 31 fits it goes on
    // from 32 with 31 as the best so far.
    if (lastFit > smallest && lastFit < hi) {
        if (!fits(lastFit)) {
            hi = lastFit - 1;
        } else if (!fits(lastFit + 1)) {
            return lastFit;
        } else {
            best = lastFit + 1;
            lo = lastFit + 2;
        }
    } else if (fits(hi)) {
        return hi;
    } else {
        --hi;
    }
    // Binary search: `best` is the largest size seen to fit, and sizes still in question lie
    // between `lo` and `hi`.
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

int LineHeight(bool bold, int pixelSize) {
    TTF_Font* font = FontLibrary::Measuring(bold, pixelSize);
    return font ? TTF_FontHeight(font) : pixelSize;
}

struct Fitted {
    int size = 0;
    bool wrap = false;
};

// The fitted size, and whether a one-line text is better broken between its words: a caption
// squeezed onto one line far below a readable size reads better on two.
Fitted Fit(const TextStyle& style, Fitted last) {
    // The last size helps only the search of the same kind, since broken and one-line text fit at
    // very different sizes. The other search gets 0, no hint.
    Fitted oneLine{FitSize(style, last.wrap ? 0 : last.size), style.wrap};
    if (style.wrap || !style.shrinkToFit || style.wrapBelow <= 0 ||
        style.text.find(' ') == std::string::npos || oneLine.size >= style.wrapBelow)
        return oneLine;
    // With a threshold of 36, a line that fits only at 20 is tried broken, and wins if that fits
    // at 21 or more. A tie keeps the one line.
    TextStyle broken = style;
    broken.wrap = true;
    Fitted wrapped{FitSize(broken, last.wrap ? last.size : 0), true};
    return wrapped.size > oneLine.size ? wrapped : oneLine;
}

// Glyphs are painted opaque; the label's own alpha is applied when the texture is drawn.
SDL_Color ToSdl(Color c) {
    return {ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b), 255};
}

// Puts one line's glyphs into the block at (x, y).
void Stamp(SDL_Surface* block, TTF_Font* font, const std::string& line, SDL_Color color, int x,
           int y) {
    if (line.empty()) return;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), color);
    if (!glyphs) return;
    // Blending keeps what is already in the block, such as the outline under the fill, where this
    // line's surface is see-through.
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
    SDL_Rect at{x, y, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, block, &at);
    SDL_FreeSurface(glyphs);
}

SDL_Surface* Rasterise(const TextStyle& style, int pixelSize) {
    Layout layout = LayOut(style, pixelSize);
    if (layout.lines.empty() || layout.width <= 0 || layout.height <= 0) return nullptr;
    // Checked before any surface is made, so oversized text costs only the measuring.
    if (layout.width > TextRaster::largestTexture || layout.height > TextRaster::largestTexture) {
        Log::Debug("text: too large to draw: \"" + style.text.substr(0, 40) + "...\"");
        return nullptr;
    }
    TTF_Font* font = FontLibrary::Get(style.bold, pixelSize);
    if (!font) return nullptr;
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    // Transparent pixels carry the colour that blends in at the glyph edges, so edges keep
    // their colour instead of darkening towards black.
    Color base = layout.outline > 0 ? style.outline : style.color;
    SDL_FillRect(block, nullptr,
                 SDL_MapRGBA(block->format, ChannelByte(base.r), ChannelByte(base.g),
                             ChannelByte(base.b), 0));
    const int o = layout.outline;
    // Left offset of a line within the block, outline margins excluded. In a block 206 wide with
    // an outline of 3, a line of 100 leaves 100 free: 0 for left, 50 for centre, 100 for right.
    auto lineX = [&](int lineWidth) {
        int free = layout.width - 2 * o - lineWidth;
        switch (style.align) {
        case TextAlign::Left:
            return 0;
        case TextAlign::Right:
            return free;
        case TextAlign::Center:
            break;
        }
        return free / 2;
    };
    // The outline pass comes first so that the fill lands on top of it. If the stroked font cannot
    // be had, the text is drawn with its fill alone.
    if (TTF_Font* stroked = o > 0 ? FontLibrary::Get(style.bold, pixelSize, o) : nullptr) {
        SDL_Color outline = ToSdl(style.outline);
        int y = 0;
        for (const auto& line : layout.lines) {
            Stamp(block, stroked, line, outline, lineX(TextWidth(stroked, line)), y);
            y += layout.lineSkip;
        }
    }
    SDL_Color fill = ToSdl(style.color);
    // The fill starts one outline width down, leaving room for the stroke above the first line.
    int y = o;
    for (const auto& line : layout.lines) {
        Stamp(block, font, line, fill, o + lineX(TextWidth(font, line)), y);
        y += layout.lineSkip;
    }
    return block;
}

} // namespace

TextFit MeasureText(const TextStyle& asked) {
    TextStyle style = asked;
    style.pixelSize = std::clamp(asked.pixelSize, 1, TextRaster::largestPixelSize);
    // No earlier fit is passed, so the search starts fresh and a measurement changes no raster's
    // state.
    const Fitted fitted = Fit(style, {});
    style.wrap = fitted.wrap;
    const Layout layout = LayOut(style, fitted.size);
    TextFit fit;
    fit.pixelSize = fitted.size;
    fit.lineHeight = LineHeight(style.bold, fitted.size);
    fit.lines = static_cast<int>(layout.lines.size());
    fit.width = layout.width;
    fit.height = layout.height;
    // True only when Fit chose to break the text itself, not when the caller had asked for
    // wrapping.
    fit.wrapped = fitted.wrap && !asked.wrap;
    fit.fits = style.text.empty() || Fits(layout, style);
    return fit;
}

// The text colour's alpha is not compared because Draw applies it, and the outline's alpha counts
// only as on or off. A new field that affects the painted block must be added here, or the old
// texture would stay in use.
bool TextStyle::SamePixels(const TextStyle& o) const {
    return text == o.text && pixelSize == o.pixelSize && bold == o.bold && align == o.align &&
           wrap == o.wrap && shrinkToFit == o.shrinkToFit && SameRgb(color, o.color) &&
           SameRgb(outline, o.outline) && (outline.a > 0) == (o.outline.a > 0) &&
           boxWidth == o.boxWidth && boxHeight == o.boxHeight && wrapBelow == o.wrapBelow;
}

TextRaster::TextRaster() {
    Live().insert(this);
}

TextRaster::~TextRaster() {
    Release();
    Live().erase(this);
}

bool TextRaster::RendererAlive() const {
    if (!renderer_) return false;
    // A renderer of a window can be checked through the window's id: once the renderer or
    // its window is gone, its textures went with it and must not be destroyed again.
    if (windowId_ == 0) return true;
    SDL_Window* window = SDL_GetWindowFromID(windowId_);
    return window && SDL_GetRenderer(window) == renderer_;
}

// The texture is noted as destroyed even when its renderer is already gone, since it went with it.
// The fitted size and wrapping are kept as hints, while clearing `valid_` makes the next Update
// rebuild even for the same style.
void TextRaster::Release() {
    if (texture_) NoteTextureDestroyed(texture_);
    if (texture_ && RendererAlive()) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    renderer_ = nullptr;
    windowId_ = 0;
    valid_ = false;
}

// Returns true when rasterising was attempted, even if it failed, and false when the texture is
// reused or the text is empty.
bool TextRaster::Update(SDL_Renderer* renderer, const TextStyle& asked) {
    TextStyle style = asked;
    style.pixelSize = std::clamp(asked.pixelSize, 1, largestPixelSize);
    if (valid_ && renderer == renderer_ && style_.SamePixels(style)) return false;
    // Must come before the new state is stored, because it destroys the texture through the old
    // renderer and then clears these fields.
    Release();
    style_ = style;
    // Set before the work is done, so a style that fails to rasterise is not tried again every
    // frame.
    valid_ = true;
    renderer_ = renderer;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    windowId_ = window ? SDL_GetWindowID(window) : 0;
    width_ = height_ = 0;
    const Fitted fitted = Fit(style_, {fittedSize_, fittedWrap_});
    fittedSize_ = fitted.size;
    fittedWrap_ = fitted.wrap;
    if (style_.text.empty()) return false;
    // The chosen wrapping goes into a copy. Stored in `style_`, it would differ from what the
    // caller passes next time and force a new raster on each call.
    TextStyle drawn = style_;
    drawn.wrap = fitted.wrap;
    SDL_Surface* surface = Rasterise(drawn, fittedSize_);
    if (!surface) return true;
    texture_ = SDL_CreateTextureFromSurface(renderer, surface);
    CountTexture(texture_);
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        width_ = surface->w;
        height_ = surface->h;
    } else {
        Log::Debug(std::string("text: cannot make a texture for \"") + style.text.substr(0, 40) +
                   "\": " + SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return true;
}

void TextRaster::Draw(SDL_Renderer* renderer, const Rect& screenRect, float alpha) const {
    // Draws nothing unless the last Update made a texture for this same renderer.
    if (!texture_ || renderer != renderer_ || alpha <= 0) return;
    float x = screenRect.x;
    switch (style_.align) {
    case TextAlign::Left:
        break;
    case TextAlign::Center:
        x += (screenRect.w - static_cast<float>(width_)) * 0.5f;
        break;
    case TextAlign::Right:
        x += screenRect.w - static_cast<float>(width_);
        break;
    }
    // The block is centred vertically whatever its alignment; one taller than the rectangle sticks
    // out equally above and below.
    float y = screenRect.y + (screenRect.h - static_cast<float>(height_)) * 0.5f;
    // Whole-pixel positions at the texture's own size keep the glyphs from being resampled and
    // blurred.
    SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(width_),
                  static_cast<float>(height_)};
    // The white tint leaves the painted colours as they are, so only the opacity changes.
    DrawCopy(renderer, texture_, nullptr, dst, {255, 255, 255, ChannelByte(alpha)});
}

// The rasters stay registered and usable: each makes its texture again at its next Update. Release
// does not touch the set, so looping over it here is valid.
void ReleaseAllTextRasters() {
    for (TextRaster* raster : Live())
        raster->Release();
}

} // namespace engine
