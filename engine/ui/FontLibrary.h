#pragma once
// The interface's two typefaces (DejaVu Sans and its bold weight, which hold every letter of
// the five languages), loaded once from assets/fonts/ through the asset root.
struct _TTF_Font;

namespace engine {

class FontLibrary {
public:
    // The font of a weight set to a pixel size, or null when the font file cannot be read or
    // the text library cannot start (logged once).
    static _TTF_Font* Get(bool bold, int pixelSize);
    // Closes the fonts (the next Get opens them again).
    static void Shutdown();
};

} // namespace engine
