#pragma once
// A picture or a flat colour filling its rectangle. With fillHorizontal the visible part is
// the left `fillAmount` (0 to 1) of it: the turbo gauge, progress bars.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

#include <string>

struct SDL_Renderer;

namespace engine {

struct Rgba8;

class UiImage : public Component {
public:
    std::string sprite; // empty: a flat rectangle in `color`
    Color color{1, 1, 1, 1};
    bool fillHorizontal = false;
    float fillAmount = 1.0f;
    bool raycastTarget = true; // whether it blocks touches to widgets under it
    float cornerRadius = 0;    // reference pixels, for flat rectangles
    // A panel's picture whose columns between these fractions of its width are all alike: it
    // is kept as its two ends and a strip stretched between them ({0, 0}: kept whole).
    Vec2 alikeColumns{0, 0};
    // Look-only changes an Animator on the same object sets (a lock that shakes, swells and
    // fades as it opens): they never move the rectangle that touches hit.
    Vec2 animScale{1, 1};   // multiplies the drawn size about the centre
    float animRotation = 0; // degrees counter-clockwise
    float animAlpha = 1;    // multiplies the colour's alpha

    // Sets the visible fraction, kept within 0 to 1.
    void SetFill(float fraction);
    float Fill() const { return fillAmount; }

    // Draws into a rectangle in screen pixels with a colour (the image's own, or a button's
    // tinted one); scale is screen pixels per reference pixel.
    void Draw(SDL_Renderer* renderer, const Rect& screenRect, float scale, Color tint) const;
    // Makes the picture Draw would use in that rectangle at rest (no animated scale). A flat
    // rounded shape is made only when `shown`: on screen from the scene's first frame, which
    // would otherwise rasterise it (a menu's panel, 3 ms); a hidden panel's is made when it
    // first shows rather than held from the load.
    void Prepare(SDL_Renderer* renderer, const Rect& screenRect, float scale, bool shown) const;

private:
    // Draws a cut panel at that whole-pixel place and size; false when it is drawn whole.
    bool DrawStrip(SDL_Renderer* renderer, float left, float top, int pixelWidth, int pixelHeight,
                   const Rgba8& mod) const;
};

} // namespace engine
