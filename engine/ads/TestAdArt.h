#pragma once
// The test network's house adverts, drawn in the game's own look: a banner for one of the
// game's roads, and a short full-screen advert with a runner crossing the roads, a countdown
// and a close button.
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextRaster.h"

#include <array>

struct SDL_Renderer;

namespace engine {

class TestAdArt {
public:
    // The banner's animation moves in steps, and between steps it looks the same, so a menu
    // that shows one is drawn again only at a step: four a second keep the runner running while
    // an idle menu costs a software rasteriser a sixth of a core (eight cost more than a quarter).
    static constexpr float kBannerStepsPerSecond = 4;

    // `creative` picks the road the banner shows; `seconds` drives its small animation.
    void DrawBanner(SDL_Renderer* renderer, const Rect& rect, int creative, float seconds);
    // Makes one more of the pictures and texts a banner will draw, without drawing anything;
    // false once all of them are made. A banner loads for half a second or so: one piece a frame
    // while it does, and its first showing finds them all ready.
    bool PrepareBanner(SDL_Renderer* renderer, const Rect& rect, int creative, int piece);
    void DrawRewarded(SDL_Renderer* renderer, Vec2 screenSize, float played, float length,
                      bool closeHeld);

private:
    std::array<TextRaster, 4> bannerText_;
    std::array<TextRaster, 4> rewardedText_;
};

} // namespace engine
