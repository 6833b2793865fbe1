#pragma once
// A picture or a flat colour filling its rectangle. With fillHorizontal the visible part is
// the left `fillAmount` (0 to 1) of it: the turbo gauge, progress bars.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {

class UiImage : public Component {
public:
    std::string sprite; // empty: a flat rectangle in `color`
    Color color{1, 1, 1, 1};
    bool fillHorizontal = false;
    float fillAmount = 1.0f;
    bool raycastTarget = true; // whether it blocks touches to widgets under it
    float cornerRadius = 0;    // reference pixels, for flat rectangles

    void SetFill(float fraction);
    float Fill() const { return fillAmount; }
};

} // namespace engine
