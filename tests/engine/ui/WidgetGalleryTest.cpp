// Every kind of widget on one canvas, drawn on a 16:9 and a 20:9 screen and saved as PNG
// (into $SPRINTWAY_UI_SHOTS when set) so a person can look at the interface as a whole.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiDrawFixture.h"
#include "tests/engine/ui/UiProbe.h"
#include "tests/support/Found.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using ui_test::CanvasScene;
using ui_test::Widget;

// Assembles a full interface as JSON text, then draws it in two states at each of two screen
// sizes. Label and Sprite write single components, Gallery nests them into widgets and hands the
// list to CanvasScene, and the test loads the result, sets widget states, draws and saves. The
// widgets are looked up again by paths such as "Canvas/Panel/Go", so names and nesting in Gallery
// must agree with the test and with the paths inside the JSON. Most of the result is for the eye;
// the checks cover the first picture's file size and one pixel.
std::string Label(const std::string& text, float size, const std::string& more = "") {
    // Both strings are pasted in unescaped: text must hold no bare quote or backslash, and more
    // must start with a comma. A size of 72 is written as 72.000000, which is valid JSON.
    return R"({"type": "TextLabel", "text": ")" + text + R"(", "fontSize": )" +
           std::to_string(size) + more + "}";
}
// Returns one closed component, so callers add fields through more, and a second component by
// appending ", {...}" to the result.
std::string Sprite(const std::string& file, const std::string& more = "") {
    return R"({"type": "UiImage", "sprite": "sprites/ui/)" + file + R"(")" + more + "}";
}

std::string Gallery() {
    std::string w;
    // Puts the comma before every widget but the first, since JSON allows none at either end of a
    // list.
    auto add = [&](const std::string& widget) { w += (w.empty() ? "" : ",") + widget; };
    // Written by hand because Widget takes a fixed centre and size: anchors from 0 to 1 with no
    // sizeDelta stretch it over the canvas at either aspect ratio.
    add(R"({"name": "Back", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [0, 0]}, {"type": "UiImage", "color": [0.55, 0.78, 0.95, 1]}]})");
    // The run HUD: counters with outlines, the turbo gauge, the two thumb buttons.
    add(Widget("Distance", 260, 70, 460, 100,
               Label("1250M", 72, R"(, "outline": [0.1, 0.1, 0.2, 1])")));
    add(Widget(
        "Best", 260, 160, 460, 70,
        Label("BEST 3400M", 44, R"(, "color": [1, 0.85, 0.2, 1], "outline": [0.1, 0.1, 0.2, 1])")));
    add(Widget("GaugeFrame", 960, 70, 600, 80,
               Sprite("gauge_frame.svg", R"(, "raycastTarget": false)")));
    // Has the same centre and size as GaugeFrame so the two line up; 0.62 of the 600 width is 372
    // reference pixels.
    add(Widget("GaugeFill", 960, 70, 600, 80,
               Sprite("gauge_fill.svg",
                      R"(, "fillHorizontal": true, "fillAmount": 0.62, "raycastTarget": false)")));
    // A bar without a sprite. Its corner radius of 20 is half the height of 40, which makes the
    // ends fully round.
    add(Widget(
        "FlatBar", 960, 160, 600, 40,
        R"({"type": "UiImage", "color": [0.9, 0.2, 0.3, 1], "cornerRadius": 20, "fillHorizontal": true,
                   "fillAmount": 0.35})"));
    add(Widget("Jump", 180, 900, 200, 200, Sprite("button_jump.svg") + R"(, {"type": "Button"})"));
    add(Widget("Turbo", 420, 900, 200, 200,
               Sprite("button_turbo.svg") + R"(, {"type": "Button"})"));
    add(Widget("Pause", 1800, 80, 120, 120,
               Sprite("button_pause.svg") + R"(, {"type": "Button"})"));
    // A pop-up panel: title, wrapped text, buttons held and disabled, switches, the list.
    std::string panel;
    // Same joining as add, but into the panel's own list, which must be complete before it is
    // passed to Widget as the panel's children.
    auto put = [&](const std::string& widget) { panel += (panel.empty() ? "" : ",") + widget; };
    put(Widget("Title", 500, 70, 900, 100, Label("AYARLAR · EINSTELLUNGEN", 56)));
    put(Widget("Text", 500, 220, 880, 150,
               Label("Недостаточно сердец. ¿Quieres comprar más vidas por monedas? Größere Münzen!",
                     36, R"(, "wrap": true, "bold": false, "color": [0.17, 0.18, 0.26, 1])")));
    // Child positions count from the parent's top left corner: centre 100, 50 with size 200x100
    // covers the 200x100 switch exactly, so the "on" picture hides the "off" one while active.
    put(Widget("Music", 140, 360, 200, 100,
               Sprite("toggle_off.svg") +
                   R"(, {"type": "Toggle", "isOn": true, "checkmark": "Canvas/Panel/Music/On"})",
               Widget("On", 100, 50, 200, 100, Sprite("toggle_on.svg"))));
    put(Widget("MusicIcon", 300, 360, 90, 90, Sprite("icon_music.svg")));
    put(Widget("Sound", 140, 480, 200, 100,
               Sprite("toggle_off.svg") +
                   R"(, {"type": "Toggle", "isOn": false, "checkmark": "Canvas/Panel/Sound/On"})",
               Widget("On", 100, 50, 200, 100, Sprite("toggle_on.svg"))));
    put(Widget("SoundIcon", 300, 480, 90, 90, Sprite("icon_sound.svg")));
    // Value 4 is the last of five options. Five rows of 70 make a list 350 high; from the box's
    // lower edge at 410 it reaches 760, over the Quit button, which spans 560 to 680.
    put(Widget("Language", 700, 360, 400, 100,
               Sprite("dropdown.svg") + R"(, {"type": "Dropdown", "value": 4, "arrow": false,
                 "options": ["TÜRKÇE", "ENGLISH", "DEUTCH", "ESPAÑOL", "РУССКИЙ"], "optionHeight": 70,
                 "fontSize": 38})"));
    put(Widget("Go", 270, 620, 420, 120, Sprite("button_green.svg") + R"(, {"type": "Button"})",
               Widget("Label", 210, 60, 380, 100, Label("DEVAM ET", 50))));
    put(Widget("Quit", 730, 620, 420, 120,
               Sprite("button_red.svg") + R"(, {"type": "Button", "interactable": false})",
               Widget("Label", 210, 60, 380, 100, Label("VERLASSEN", 50))));
    add(Widget("Panel", 1250, 560, 1000, 700, Sprite("panel.svg"), panel));
    // A carousel: three pages scrolled a third of the way, clipped to its view.
    std::string pages;
    // Both arrays are read with the same index, so they and the loop's bound of 3 must change
    // together.
    const char* colours[] = {"[0.95, 0.45, 0.3, 1]", "[0.35, 0.75, 0.4, 1]", "[0.35, 0.5, 0.9, 1]"};
    const char* names[] = {"GRASS", "DESERT", "ICED"};
    // Centres fall at 200, 600 and 1000; with a width of 380 that leaves gaps of 20 and fills the
    // 1200 of Pages.
    for (int i = 0; i < 3; ++i)
        pages += (i ? "," : "") +
                 Widget(std::string("Page") + std::to_string(i), 200 + 400.0f * i, 150, 380, 280,
                        R"({"type": "UiImage", "cornerRadius": 30, "color": )" +
                            std::string(colours[i]) + "}",
                        Widget("Name", 190, 140, 340, 100, Label(names[i], 54)) + "," +
                            Widget("Lock", 300, 60, 60, 72, Sprite("lock.svg")));
    // Pages is 1200 wide in a view of 600, both starting at the same left edge, so 600 pixels are
    // left to scroll across and none down.
    add(Widget("Carousel", 420, 560, 600, 300,
               R"({"type": "UiImage", "color": [0.17, 0.18, 0.26, 0.35], "cornerRadius": 16},
                  {"type": "ScrollView", "content": "Canvas/Carousel/Pages"})",
               Widget("Pages", 600, 150, 1200, 300, "", pages)));
    return CanvasScene(w);
}

// The fixture already derives from ::testing::Test, so the parameter, a width and height, is mixed
// in through WithParamInterface.
class WidgetGallery : public ui_test::UiDrawFixture,
                      public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(WidgetGallery, DrawsEveryWidgetKind) {
    auto [width, height] = GetParam();
    OpenScreen(width, height);
    Load(Gallery());
    test.Frames(1);
    // Pressed and not released, so the button is held in both pictures.
    testing_support::Found(test.Scene().Find("Canvas/Panel/Go"), "Canvas/Panel/Go")
        .GetComponent<engine::Button>()
        ->Press(1);
    test.Scene()
        .Find("Canvas/Carousel")
        ->GetComponent<engine::ScrollView>()
        ->SetScrollbarValue(0.45f);
    testing_support::Found(test.Scene().Find("Canvas/Panel/Language"), "Canvas/Panel/Language")
        .GetComponent<engine::Dropdown>()
        ->SetOpen(true);
    Draw();
    // The size is part of the name, so the two parameter runs do not overwrite each other's
    // pictures.
    std::string path =
        Save("ui_widgets_" + std::to_string(width) + "x" + std::to_string(height) + ".png");
    // file_size throws if there is no file, so a save that wrote nothing fails here too.
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
    // The open list's last row (the chosen language, highlighted) hangs below the box.
    float scale = static_cast<float>(height) / 1080;
    // Both screens are 720 high, so the scale is 2/3 and the point 1550, 720 becomes pixel 1033,
    // 480. It lies 100 reference pixels below the language box, whose lower edge is at 620. The
    // colour is that of Back, 0.55, 0.78 and 0.95 times 255, so the check rules out bare
    // background there.
    EXPECT_FALSE(
        ui_test::Near(Pixel(static_cast<int>((1250 + 300) * scale), static_cast<int>(720 * scale)),
                      {140, 199, 242}));

    // Closed again, the list uncovers the button that cannot be pressed (greyed).
    testing_support::Found(test.Scene().Find("Canvas/Panel/Language"), "Canvas/Panel/Language")
        .GetComponent<engine::Dropdown>()
        ->SetOpen(false);
    // Save writes the last frame drawn, so the closed list needs a new Draw first.
    Draw();
    Save("ui_widgets_" + std::to_string(width) + "x" + std::to_string(height) + "_closed.png");
}

INSTANTIATE_TEST_SUITE_P(Screens, WidgetGallery,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1600, 720}),
                         [](const auto& info) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // hence "1280x720" with an x.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

} // namespace
