#pragma once
// A drop-down list: shows the chosen option; a click opens the list, a click on an option
// chooses it and calls onValueChanged with its index as an int. The list opens below the box,
// or above it when only that side has room; when neither side holds it, it takes the roomier
// side and scrolls (a finger dragging it or the mouse wheel), so every option can be chosen on
// any screen.
#include "engine/core/Component.h"
#include "engine/data/OperationCall.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace engine {

class TextRaster;

class Dropdown : public Component {
public:
    std::vector<std::string> options;
    int value = 0;
    std::vector<OperationCall> onValueChanged; // the argument is replaced by the new index
    float optionHeight = 90;                   // reference pixels
    float fontSize = 44;                       // reference pixels
    Color textColor{0.12f, 0.12f, 0.16f, 1};
    Color listColor{0.96f, 0.96f, 0.98f, 1};
    Color highlightColor{1.0f, 0.80f, 0.25f, 1};
    bool arrow = true; // draw a chevron (off when the box's picture has its own)

    Dropdown();
    ~Dropdown() override;

    // Chooses an option (kept within the list); onValueChanged runs when it changes and
    // notify is true.
    void SetValue(int index) { SetValue(index, true); }
    void SetValue(int index, bool notify);
    bool IsOpen() const { return open_; }
    void SetOpen(bool open);
    void Show();
    void Hide() { open_ = false; }
    void OnDisable() override;

    // The open list's window on the screen in reference pixels (canvasHeight is the canvas's
    // height): below the box, above it, or the roomier side when neither holds every option.
    Rect ListRect(float canvasHeight) const;
    // How far the options are scrolled up inside that window, from 0 to ListScrollRange.
    float ListScroll() const { return listScroll_; }
    float ListScrollRange(float canvasHeight) const;
    // Moves the options up by dy reference pixels (down for a negative dy), kept in range.
    void ScrollList(float dy, float canvasHeight);
    // The option under a point of the open list's window, or -1.
    int OptionAt(Vec2 point, float canvasHeight) const;

    // A finger dragging an open list this far (reference pixels) scrolls it instead of choosing.
    static constexpr float dragThreshold = 10;

    // Called by the event system: a finger went down at height y on the box (option -1) or on
    // an option of the open list, moved to height y, and lifted over `overOption` (-1: the
    // box, -2: elsewhere).
    void Press(long finger, int option, float y = 0);
    void Drag(long finger, float y, float canvasHeight);
    void Release(long finger, int overOption);
    void Cancel();

    // Drawing: the chosen option in the box, and the open list (drawn over everything else
    // on its canvas).
    void DrawBox(SDL_Renderer* renderer, const Rect& screenRect, float scale);
    void DrawList(SDL_Renderer* renderer, float scale, float canvasHeight);

protected:
    bool open_ = false;
    std::optional<long> pressedBy_;
    int pressedOption_ = -1;
    float pressY_ = 0;       // where the finger went down or last scrolled the list from
    bool scrolling_ = false; // the finger on the list drags it rather than choosing
    float listScroll_ = 0;
    std::unique_ptr<TextRaster> caption_;
    std::unique_ptr<TextRaster> arrow_;
    std::vector<std::unique_ptr<TextRaster>> optionTexts_;
};

} // namespace engine
