#include "engine/render/WindowSize.h"

#include <algorithm>
#include <cstdint>

namespace engine {

PixelSize WindowSizeFor(PixelSize asked, PixelSize usable) {
    if (asked.width <= 0 || asked.height <= 0 || usable.width <= 0 || usable.height <= 0)
        return asked;
    if (asked.width <= usable.width && asked.height <= usable.height) return asked;
    // The side that runs out of room first decides; the other follows in whole pixels,
    // rounded down so the window never overhangs the screen.
    const int64_t w = asked.width, h = asked.height;
    if (w * usable.height >= h * usable.width) {
        const int height = static_cast<int>(std::max<int64_t>(1, usable.width * h / w));
        return {usable.width, height};
    }
    const int width = static_cast<int>(std::max<int64_t>(1, usable.height * w / h));
    return {width, usable.height};
}

} // namespace engine
