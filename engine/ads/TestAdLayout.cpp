/*
 * Scales fixed unit sizes to screen pixels; drawing and touch tests both use the results, so they
 * agree on each box.
 */
#include "engine/ads/TestAdLayout.h"

#include <algorithm>

namespace engine {

float DpScale(Vec2 screenSize) {
    return std::max(1.0f, std::min(screenSize.x, screenSize.y) / 360.0f);
}

Rect BannerScreenRect(Vec2 screenSize, AdSize size, AdPosition position) {
    const float scale = DpScale(screenSize);
    // Never wider than the screen. On 1920 x 1080 the scale is 3, so a standard banner is 960 x
    // 150 at x 480.
    const float w = std::min(size.width * scale, screenSize.x);
    const float h = size.height * scale;
    const float y = position == AdPosition::Bottom ? screenSize.y - h : 0;
    return {(screenSize.x - w) / 2, y, w, h};
}

Rect FullScreenCloseRect(Vec2 screenSize) {
    const float scale = DpScale(screenSize);
    const float side = 40 * scale;
    const float margin = 12 * scale;
    return {screenSize.x - side - margin, margin, side, side};
}

} // namespace engine
