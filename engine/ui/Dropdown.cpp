/*
 * Turns presses, drags and releases into an open or closed list and a chosen option, and draws
 * both. A release on the box toggles the list; a release on the pressed option closes it and goes
 * through SetValue. Hit testing, scrolling and drawing all take the window from ListRect, so what
 * is drawn and what is touched agree. Positions and the scroll are kept in reference pixels, and
 * only the drawing code multiplies by the scale.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/SceneObject.h"
#include "engine/render/DrawCommands.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ShapeDraw.h"
#include "engine/ui/TextRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float padding = 24; // reference pixels between the box's edge and its text

Rect Scaled(const Rect& r, float scale) {
    return {r.x * scale, r.y * scale, r.w * scale, r.h * scale};
}

// The box is already in screen pixels while size is in reference pixels, so only size is scaled:
// 44 at scale 0.5 gives 22. The floor of 1 keeps a tiny scale from asking for a font of size 0.
TextStyle Style(const std::string& text, float size, float scale, Color color, const Rect& box,
                TextAlign align) {
    TextStyle style;
    style.text = text;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
    style.bold = true;
    style.align = align;
    style.shrinkToFit = true;
    style.color = color;
    style.boxWidth = static_cast<int>(std::lround(box.w));
    style.boxHeight = static_cast<int>(std::lround(box.h));
    return style;
}
} // namespace

Dropdown::Dropdown()
    : caption_(std::make_unique<TextRaster>()), arrow_(std::make_unique<TextRaster>()) {}
// Defined here because the unique_ptr members need the complete TextRaster to delete it; the
// header only declares the class.
Dropdown::~Dropdown() = default;

void Dropdown::SetValue(int index, bool notify) {
    // An empty list has no last index to clamp to, so there the index is only kept from going
    // negative. With three options, 7 becomes 2.
    if (!options.empty())
        index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    else
        index = std::max(index, 0);
    bool changed = index != value;
    // Stored before the calls run, so a handler that sets the same index again finds no change and
    // the calls don't repeat.
    value = index;
    if (!changed || !notify) return;
    // A handler may change the list: call through a copy that carries the new value.
    std::vector<OperationCall> calls = onValueChanged;
    for (OperationCall& call : calls)
        call.arg = index;
    InvokeAll(calls);
}

void Dropdown::OnDisable() {
    open_ = false;
    Cancel();
}

void Dropdown::Show() {
    SetOpen(true);
}

void Dropdown::SetOpen(bool open) {
    // Only going from closed to open places the scroll; opening a list that is already open leaves
    // it where the user scrolled it.
    const bool opening = open && !open_;
    open_ = open;
    if (!opening) return;
    // A list opens on the chosen option: in the middle of its window, or as near as the ends
    // of the list allow.
    const Canvas* canvas = CanvasOf(Object());
    const float height = canvas ? canvas->Size().y : 1080.0f;
    // Starting from 0 makes the relative ScrollList land on an absolute place. With 20 options of
    // 90 in a window of 540, value 10 gives 945 - 270 = 675, while value 1 gives -135, which is
    // clamped to 0.
    listScroll_ = 0;
    ScrollList((static_cast<float>(value) + 0.5f) * optionHeight - ListRect(height).h * 0.5f,
               height);
}

// Forgets the finger without choosing; the list stays open if it was, and that finger's later
// Release is ignored.
void Dropdown::Cancel() {
    pressedBy_.reset();
    pressedOption_ = -1;
    scrolling_ = false;
}

namespace {
float FullHeight(const Dropdown& d) {
    return std::max(0.f, d.optionHeight) * static_cast<float>(d.options.size());
}
} // namespace

// For a box at y 600, 100 high, on a canvas of 1080, there is 380 below and 600 above. Five
// options of 90 need 450 and open above at y 150; eight need 720, fit neither side, and get the
// 600 above with 120 left to scroll.
Rect Dropdown::ListRect(float canvasHeight) const {
    Rect box = WidgetRect(Object());
    float height = FullHeight(*this);
    float below = box.y + box.h;
    float roomBelow = std::max(0.f, canvasHeight - below);
    float roomAbove = std::max(0.f, box.y);
    if (height <= roomBelow) return {box.x, below, box.w, height};
    if (height <= roomAbove) return {box.x, box.y - height, box.w, height};
    if (roomBelow >= roomAbove) return {box.x, below, box.w, roomBelow};
    return {box.x, 0, box.w, roomAbove};
}

float Dropdown::ListScrollRange(float canvasHeight) const {
    return std::max(0.f, FullHeight(*this) - ListRect(canvasHeight).h);
}

void Dropdown::ScrollList(float dy, float canvasHeight) {
    // std::clamp passes a NaN through, and it would then stay in listScroll_ through every later
    // sum.
    if (!std::isfinite(dy)) return;
    listScroll_ = std::clamp(listScroll_ + dy, 0.f, ListScrollRange(canvasHeight));
}

int Dropdown::OptionAt(Vec2 point, float canvasHeight) const {
    if (!open_ || options.empty() || optionHeight <= 0) return -1;
    Rect list = ListRect(canvasHeight);
    if (!list.Contains(point)) return -1;
    // Adding the scroll turns a height in the window into one in the whole list: 200 down with 100
    // scrolled is 300, option 3 at 90 each. Rounding at the bottom edge could give one past the
    // end, hence the clamp.
    int index = static_cast<int>((point.y - list.y + listScroll_) / optionHeight);
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::Press(long finger, int option, float y) {
    if (pressedBy_) return;
    pressedBy_ = finger;
    pressedOption_ = option;
    pressY_ = y;
    scrolling_ = false;
}

void Dropdown::Drag(long finger, float y, float canvasHeight) {
    // An empty pressedBy_ equals no finger, so this also covers a drag without a press. A press
    // that began on the box never scrolls.
    if (pressedBy_ != finger || pressedOption_ < 0 || !open_) return;
    if (!scrolling_) {
        // A list that fits its window never starts scrolling, so the press remains a choice
        // however far the finger moves.
        if (std::abs(y - pressY_) <= dragThreshold || ListScrollRange(canvasHeight) <= 0) return;
        scrolling_ = true;
    }
    // The options follow the finger.
    ScrollList(pressY_ - y, canvasHeight);
    // The next drag counts only its own movement: from 300 to 285 to 280 scrolls by 15, then by 5.
    pressY_ = y;
}

void Dropdown::Release(long finger, int overOption) {
    if (pressedBy_ != finger) return;
    // The press is cleared before anything else runs, so handlers reached through SetValue find
    // none pending.
    pressedBy_.reset();
    int pressed = pressedOption_;
    pressedOption_ = -1;
    if (scrolling_) {
        scrolling_ = false;
        return;
    }
    if (pressed == -1) {
        // The box: opens a closed list, closes an open one.
        if (overOption == -1) SetOpen(!open_);
        return;
    }
    if (overOption == pressed) {
        // Closed before the handlers run, so one that opens the list again is not overruled.
        // Lifting over a different option leaves the list open.
        open_ = false;
        SetValue(pressed, true);
    }
}

void Dropdown::DrawBox(SDL_Renderer* renderer, const Rect& screenRect, float scale) {
    if (!renderer) return;
    // The value can lie outside the options, for instance while the list is empty; the caption is
    // then blank.
    const std::string& chosen =
        value >= 0 && value < static_cast<int>(options.size()) ? options[value] : std::string();
    float pad = padding * scale;
    // The arrow takes a square as wide as the box is high. At scale 1 a 400 by 90 box leaves 400 -
    // 48 - 90 = 262 for the text.
    float arrowWidth = arrow ? screenRect.h : 0;
    Rect textRect{screenRect.x + pad, screenRect.y,
                  std::max(0.f, screenRect.w - 2 * pad - arrowWidth), screenRect.h};
    caption_->Update(renderer,
                     Style(chosen, fontSize, scale, textColor, textRect, TextAlign::Left));
    caption_->Draw(renderer, textRect, textColor.a);
    if (!arrow) return;
    Rect arrowRect{screenRect.x + screenRect.w - arrowWidth - pad * 0.5f, screenRect.y, arrowWidth,
                   screenRect.h};
    arrow_->Update(renderer, Style(open_ ? "\xE2\x96\xB2" : "\xE2\x96\xBC", fontSize * 0.7f, scale,
                                   textColor, arrowRect, TextAlign::Center));
    arrow_->Draw(renderer, arrowRect, textColor.a);
}

void Dropdown::DrawList(SDL_Renderer* renderer, float scale, float canvasHeight) {
    if (!renderer || !open_ || options.empty()) return;
    ScrollList(0, canvasHeight); // a list that grew or moved keeps a scroll within range
    Rect list = Scaled(ListRect(canvasHeight), scale);
    FillRoundedRect(renderer, list, 12 * scale, listColor, list.x + list.w);
    // Grown by hand because resize alone would add null pointers; the resize below only drops
    // extras.
    while (optionTexts_.size() < options.size())
        optionTexts_.push_back(std::make_unique<TextRaster>());
    optionTexts_.resize(options.size());
    const float range = ListScrollRange(canvasHeight);
    // Rows scrolled partly out of the window are cut at its edges.
    SDL_Rect clip{static_cast<int>(std::floor(list.x)), static_cast<int>(std::floor(list.y)),
                  static_cast<int>(std::ceil(list.w)), static_cast<int>(std::ceil(list.h))};
    if (range > 0) DrawSetClip(renderer, &clip);
    float rowHeight = optionHeight * scale;
    for (std::size_t i = 0; i < options.size(); ++i) {
        Rect row{list.x, list.y + rowHeight * static_cast<float>(i) - listScroll_ * scale, list.w,
                 rowHeight};
        if (row.y + row.h < list.y || row.y > list.y + list.h) continue;
        // Once the finger scrolls, its row loses the highlight, since lifting will no longer
        // choose it.
        if (static_cast<int>(i) == value || (static_cast<int>(i) == pressedOption_ && !scrolling_))
            FillRoundedRect(
                renderer,
                {row.x + 6 * scale, row.y + 4 * scale, row.w - 12 * scale, row.h - 8 * scale},
                10 * scale, highlightColor, row.x + row.w);
        float pad = padding * scale;
        Rect textRect{row.x + pad, row.y, std::max(0.f, row.w - 2 * pad), row.h};
        optionTexts_[i]->Update(
            renderer, Style(options[i], fontSize, scale, textColor, textRect, TextAlign::Left));
        optionTexts_[i]->Draw(renderer, textRect, textColor.a);
    }
    if (range > 0) {
        // Lifted before the thumb is drawn, and so that the clip does not cut whatever is drawn
        // after the list.
        DrawSetClip(renderer, nullptr);
        // A thumb on the right edge tells that the list goes on, and how far.
        const float visible = list.h / (list.h + range * scale);
        // With a window of 600 and a range of 120 at scale 1, the thumb is 600 / 720 of the
        // window, 500 high, and travels the other 100.
        const float thumbHeight = std::max(list.h * visible, 24 * scale);
        const float thumbY = list.y + (list.h - thumbHeight) * (listScroll_ / range);
        FillRoundedRect(
            renderer,
            {list.x + list.w - 14 * scale, thumbY + 4 * scale, 8 * scale, thumbHeight - 8 * scale},
            4 * scale, {textColor.r, textColor.g, textColor.b, 0.45f}, list.x + list.w);
    }
}

// SetValue is overloaded, so the cast picks the one-argument form, which notifies.
SPRINTWAY_COMPONENT(Dropdown) {
    type.Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Field("optionHeight", &Dropdown::optionHeight)
        .Field("fontSize", &Dropdown::fontSize)
        .Field("textColor", &Dropdown::textColor)
        .Field("listColor", &Dropdown::listColor)
        .Field("highlightColor", &Dropdown::highlightColor)
        .Field("arrow", &Dropdown::arrow)
        .Operation("SetValue", static_cast<void (Dropdown::*)(int)>(&Dropdown::SetValue))
        .Operation("Show", &Dropdown::Show)
        .Operation("Hide", &Dropdown::Hide);
}

} // namespace engine
