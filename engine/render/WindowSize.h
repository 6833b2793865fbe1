#pragma once
// The size a window opens at on a desktop: the size asked for when the screen's usable area
// holds it, else the largest that fits there with the same shape, so the picture is never
// letter-boxed by a window of another shape. A pure function, kept apart from SDL.
namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// `usable` is the display's area for windows (without task bars); an empty one (unknown
// display) leaves the size as asked.
PixelSize WindowSizeFor(PixelSize asked, PixelSize usable);

} // namespace engine
