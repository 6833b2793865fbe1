#pragma once
// A line or block of text in its rectangle (DejaVu Sans). Text is rasterised only when it or
// its style changes, so a label rewritten every frame with the same text costs nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

class TextLabel : public Component {
public:
    std::string text;
    float fontSize = 48;    // reference pixels
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    bool bold = true;
    bool wrap = false;       // wrap at the rectangle's width
    bool shrinkToFit = true; // reduce the size until the text fits the rectangle
    Color outline{0, 0, 0, 0}; // alpha 0: no outline

    void SetText(const std::string& t) { text = t; }
    const std::string& GetText() const { return text; }
    // How many times this label was rasterised (tests check that unchanged text is reused).
    int RasterCount() const { return rasterCount_; }

protected:
    int rasterCount_ = 0;
};

} // namespace engine
