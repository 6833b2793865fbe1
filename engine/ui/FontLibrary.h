#pragma once
// The interface's two typefaces (DejaVu Sans and its bold weight, which hold every letter of
// the five languages), loaded once from assets/fonts/ through the asset root.
struct _TTF_Font;

namespace engine {

class FontLibrary {
public:
    // The font of a weight at a pixel size, its glyphs stroked `outline` pixels wide (0: filled
    // glyphs), or null when the font file cannot be read or the text library cannot start
    // (logged once). Each combination is a font of its own, kept open while it is among the
    // recently used, so its rendered glyphs stay cached: do not change its size or outline.
    static _TTF_Font* Get(bool bold, int pixelSize, int outline = 0);
    // A font of the weight for measuring text at a pixel size: the same sizes as Get's, but
    // one font whose size changes with each call, so it is only good until the next call.
    static _TTF_Font* Measuring(bool bold, int pixelSize);
    // Closes the fonts (the next Get opens them again).
    static void Shutdown();
};

} // namespace engine
