#pragma once
// Where the test network's adverts sit on the screen. Density-independent units are taken
// from the screen's shorter side, which a phone held sideways gives as about 360 units.
#include "engine/ads/AdClient.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Screen pixels per density-independent unit.
float DpScale(Vec2 screenSize);
// A banner of `size` units centred at the bottom (or top) edge.
Rect BannerScreenRect(Vec2 screenSize, AdSize size, AdPosition position);
// The close button of a full-screen advert: 40 units square, in the top right corner.
Rect FullScreenCloseRect(Vec2 screenSize);

} // namespace engine
