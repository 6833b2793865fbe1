// What the canvases put on screen: flat shapes, fills, clipping, button states, canvas order,
// and text that is rasterised once and reused while it does not change.
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDraw.h"
#include "tests/engine/ui/UiDrawFixture.h"
#include "tests/engine/ui/UiProbe.h"
#include "tests/support/Found.h"

#include <SDL_ttf.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <unistd.h>

namespace {

using ui_test::CanvasScene;
using ui_test::Near;
using ui_test::Rgb;
using ui_test::Widget;

// Makes a UiImage of one colour, given as JSON text with parts from 0 to 1. Further fields go in
// through the second argument, which needs a leading comma because it lands just before the
// closing brace.
std::string Flat(const std::string& color, const std::string& more = "") {
    return R"({"type": "UiImage", "color": )" + color + more + "}";
}

// Reference 1920x1080 drawn on a 960x540 screen: every reference position halves.
const std::string kShapes =
    R"({"objects": [
    {"name": "Top", "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [)" +
    Widget("Cover", 1700, 900, 200, 200, Flat("[1, 0, 1, 1]")) + R"(]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
    Widget("Red", 400, 300, 200, 200, Flat("[1, 0, 0, 1]")) + "," +
    Widget("Gauge", 1000, 300, 400, 100,
           Flat("[0, 1, 0, 1]", R"(, "fillHorizontal": true, "fillAmount": 0.5)")) +
    "," + Widget("Round", 1500, 300, 200, 200, Flat("[0, 0, 1, 1]", R"(, "cornerRadius": 60)")) +
    "," +
    Widget("View", 600, 800, 400, 200, R"({"type": "ScrollView", "content": "Canvas/View/Strip"})",
           Widget("Strip", 600, 100, 1200, 200, Flat("[1, 1, 0, 1]"))) +
    "," +
    Widget("Held", 1200, 800, 200, 200,
           Flat("[1, 1, 1, 1]") + R"(, {"type": "Button", "pressedTint": [0.5, 0.5, 0.5, 1]})") +
    "," +
    Widget("Off", 1450, 800, 200, 200,
           Flat("[1, 1, 1, 1]") + R"(, {"type": "Button", "interactable": false})") +
    "," + Widget("Under", 1700, 900, 200, 200, Flat("[0, 1, 1, 1]")) + "]}]}";

class CanvasDraw : public ui_test::UiDrawFixture {};

TEST_F(CanvasDraw, ShapesFillsClippingButtonStatesAndCanvasOrder) {
    OpenScreen(960, 540);
    Load(kShapes);
    // Pressed directly for pointer 1 with no input or frame involved, so the button is still held
    // when the canvases are drawn.
    testing_support::Found(test.Scene().Find("Canvas/Held"), "Canvas/Held")
        .GetComponent<engine::Button>()
        ->Press(1);
    Draw();
    struct Probe {
        const char* what;
        int x, y;
        Rgb expected;
    };
    // Positions are screen pixels, half the reference ones. Red spans x 150..250, so 260 is just
    // beside it. The gauge spans x 400..600 and is filled up to 500, between the probes at 420 and
    // 580. The round shape's corner is at (700, 100) with radius 30, so (702, 102) is about 40
    // from the arc's centre (730, 130) and is cut off. The strip would reach x 800, but its view
    // ends at 400. Cover and Under share a spot, and sorting order 5 wins although its canvas is
    // listed first.
    for (Probe p : {
             Probe{"flat rectangle", 200, 150, {255, 0, 0}},
             Probe{"beside it", 260, 150, {0, 0, 0}},
             Probe{"filled half of the gauge", 420, 150, {0, 255, 0}},
             Probe{"empty half of the gauge", 580, 150, {0, 0, 0}},
             Probe{"rounded rectangle's middle", 750, 150, {0, 0, 255}},
             Probe{"its cut-off corner", 702, 102, {0, 0, 0}},
             Probe{"its straight edge", 750, 102, {0, 0, 255}},
             Probe{"content inside the view", 300, 400, {255, 255, 0}},
             Probe{"content outside the view", 450, 400, {0, 0, 0}},
             Probe{"held button, tinted", 600, 400, {128, 128, 128}},
             Probe{"button that cannot be pressed, greyed", 725, 400, {112, 112, 112}},
             Probe{"higher canvas on top", 850, 450, {255, 0, 255}},
         }) {
        EXPECT_TRUE(Near(Pixel(p.x, p.y), p.expected))
            << p.what << " at " << p.x << "," << p.y << ": " << Pixel(p.x, p.y);
    }
}

TEST_F(CanvasDraw, ASeeThroughHitAreaShowsItsStateOnThePictureInside) {
    // A 400-pixel hit area without a picture around a 200-pixel picture with a mark on it.
    OpenScreen(960, 540);
    // On screen the area spans x 200..400 and y 170..370, the picture x 250..350 and y 220..320,
    // and the mark x 275..325 and y 245..295. Each pixel checked below therefore lies in one layer
    // but outside the next one in.
    Load(CanvasScene(Widget("Area", 600, 540, 400, 400,
                            R"({"type": "Button", "pressedTint": [0.5, 0.5, 0.5, 1]})",
                            Widget("Picture", 200, 200, 200, 200, Flat("[1, 1, 1, 1]"),
                                   Widget("Mark", 100, 100, 100, 100, Flat("[0, 1, 0, 1]"))))));
    testing_support::Found(test.Scene().Find("Canvas/Area"), "Canvas/Area")
        .GetComponent<engine::Button>()
        ->Press(1);
    // The button has no image of its own to tint, so the pressed look goes to the picture inside
    // it: white times 0.5 gives 128. The tint stops there and does not reach the picture's own
    // child.
    Draw();
    EXPECT_TRUE(Near(Pixel(210, 180), {0, 0, 0})) << "the area itself draws nothing";
    EXPECT_TRUE(Near(Pixel(260, 230), {128, 128, 128})) << "the picture shows the press";
    EXPECT_TRUE(Near(Pixel(300, 270), {0, 255, 0})) << "what lies on the picture keeps its look";
}

TEST_F(CanvasDraw, AWiderPhoneGetsAWiderCanvasAtTheSameScale) {
    // 20:9 at 540 high: the canvas is 2400 reference pixels wide, scale still 0.5.
    OpenScreen(1200, 540);
    // Anchored and pivoted on the right edge, the 200-pixel square covers screen x 1100..1200.
    // That makes 1150 green and 1090 black only if the canvas really reaches the screen's right
    // edge.
    Load(CanvasScene(R"({"name": "Right", "components": [{"type": "RectTransform",
        "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5], "sizeDelta": [200, 200]},
        {"type": "UiImage", "color": [0, 1, 0, 1]}]})"));
    Draw();
    EXPECT_TRUE(Near(Pixel(1150, 270), {0, 255, 0})) << Pixel(1150, 270);
    EXPECT_TRUE(Near(Pixel(1090, 270), {0, 0, 0})) << Pixel(1090, 270);
}

TEST_F(CanvasDraw, AnOpenListDrawsOverTheWidgetsAfterIt) {
    OpenScreen(960, 540);
    // The list and highlight colours are both blue, so the row checked below looks the same
    // whether or not it is the highlighted one.
    Load(CanvasScene(Widget("Language", 600, 200, 500, 100,
                            R"({"type": "UiImage"}, {"type": "Dropdown", "options": ["A", "B", "C"],
                                "listColor": [0, 0, 1, 1], "highlightColor": [0, 0, 1, 1]})") +
                     "," + Widget("Later", 600, 400, 500, 200, Flat("[1, 0, 0, 1]"))));
    Draw();
    // While the list is closed this spot, (400, 400) in reference pixels, shows the red panel.
    // That proves the panel is really there to be covered later.
    EXPECT_TRUE(Near(Pixel(200, 200), {255, 0, 0}));
    testing_support::Found(test.Scene().Find("Canvas/Language"), "Canvas/Language")
        .GetComponent<engine::Dropdown>()
        ->SetOpen(true);
    Draw();
    // The list's second row (y 340..430 in reference pixels) covers the red panel; its text
    // sits at the left, so the middle shows the list's own colour.
    EXPECT_TRUE(Near(Pixel(350, 190), {0, 0, 255})) << Pixel(350, 190);
}

// A browser gives its graphics back empty after a phone took them away: the window and
// renderer are made again, and the next frame draws every picture and text as before.
TEST_F(CanvasDraw, GraphicsMadeAgainDrawTheSameFrame) {
    OpenScreen(960, 540);
    Load(CanvasScene(Widget("Panel", 960, 700, 600, 300, Flat("[1, 0, 0, 1]")) + "," +
                     Widget("Distance", 960, 100, 600, 120,
                            R"({"type": "TextLabel", "text": "12M", "fontSize": 80})")));
    auto& label = *testing_support::Found(test.Scene().Find("Canvas/Distance"), "Canvas/Distance")
                       .GetComponent<engine::TextLabel>();
    Draw();
    const Rgb panel = Pixel(480, 350);
    // The region is the label's box in screen pixels: 600x120 around (960, 100) halves to 300x60
    // starting at (330, 20).
    const int lit = LitPixels(330, 20, 300, 60);
    ASSERT_TRUE(Near(panel, {255, 0, 0})) << panel;
    // Guards the comparison after the remake: if no text had been drawn here, two equal counts of
    // zero would pass.
    ASSERT_GT(lit, 50);
    // Kept as a base so that the check below measures just what the remake costs: one more
    // rasterisation, since the old text picture went with the old renderer.
    const int rasterised = label.RasterCount();

    std::string error;
    ASSERT_TRUE(renderer->RemakeGraphics(&error)) << error;
    Draw();
    EXPECT_TRUE(Near(Pixel(480, 350), panel)) << Pixel(480, 350);
    // The count must match exactly, not roughly, so the new text has the same size and place as
    // the old.
    EXPECT_EQ(LitPixels(330, 20, 300, 60), lit);
    EXPECT_EQ(label.RasterCount(), rasterised + 1) << "the text is made again";
    EXPECT_EQ(renderer->ScreenSize().x, 960);
}

TEST_F(CanvasDraw, TextIsRasterisedOnlyWhenItChanges) {
    OpenScreen(960, 540);
    Load(CanvasScene(Widget("Distance", 960, 100, 600, 120,
                            R"({"type": "TextLabel", "text": "0M", "fontSize": 80})")));
    auto& label = *testing_support::Found(test.Scene().Find("Canvas/Distance"), "Canvas/Distance")
                       .GetComponent<engine::TextLabel>();
    Draw();
    EXPECT_EQ(label.RasterCount(), 1);
    EXPECT_GT(LitPixels(330, 20, 300, 60), 50);

    // One change to the label and how many new rasterisations the next draw may cost: 0 when the
    // ready picture can be reused, 1 when it has to be made again.
    struct Step {
        const char* what;
        std::function<void()> change;
        int rasterised;
    };
    auto rect = [&] {
        return testing_support::Found(test.Scene().Find("Canvas/Distance"), "Canvas/Distance")
            .GetComponent<engine::RectTransform>();
    };
    // The steps build on each other, since the label keeps each change. The fade sets alpha to 0.5
    // first and the new colour keeps that 0.5, so the second step isolates the change of red,
    // green and blue. Moving leaves the box at 600 wide and costs nothing; widening it to 700
    // means a new picture, even though the text is the same.
    for (const Step& step : std::initializer_list<Step>{
             {"the same text written again", [&] { label.SetText("0M"); }, 0},
             {"a new distance", [&] { label.SetText("1M"); }, 1},
             {"another frame of it", [] {}, 0},
             {"a fade (alpha only)", [&] { label.color.a = 0.5f; }, 0},
             {"a new colour",
              [&] {
                  label.color = {1, 0.8f, 0, 0.5f};
              },
              1},
             {"a bigger size", [&] { label.fontSize = 90; }, 1},
             {"moved, same size", [&] { rect()->anchoredPosition.x += 40; }, 0},
             {"resized", [&] { rect()->sizeDelta.x = 700; }, 1},
             {"an outline",
              [&] {
                  label.outline = {0, 0, 0, 1};
              },
              1},
         }) {
        // Read anew for each step, so a wrong count in one step does not carry over into the next.
        int before = label.RasterCount();
        step.change();
        Draw();
        EXPECT_EQ(label.RasterCount() - before, step.rasterised) << step.what;
    }
}

TEST_F(CanvasDraw, LongTextShrinksToFitItsBoxUnlessToldNotTo) {
    OpenScreen(960, 540);
    Load(CanvasScene(
        Widget("Shrunk", 500, 300, 400, 100,
               R"({"type": "TextLabel", "text": "GRADUIERUNGSVORSCHLAG", "fontSize": 80})") +
        "," +
        Widget(
            "Wide", 500, 700, 400, 100,
            R"({"type": "TextLabel", "text": "GRADUIERUNGSVORSCHLAG", "fontSize": 80, "shrinkToFit": false})") +
        "," +
        Widget(
            "Wrapped", 1400, 500, 500, 400,
            R"({"type": "TextLabel", "text": "Sie haben nicht genug Herzen für dieses Level", "fontSize": 60,
                   "wrap": true})")));
    Draw();
    // Gives the size the text was really drawn at, as opposed to the 80 or 60 asked for in the
    // scene.
    auto size = [&](const char* name) {
        return test.Scene()
            .Find(std::string("Canvas/") + name)
            ->GetComponent<engine::TextLabel>()
            ->DrawnFontSize();
    };
    // The word needs less than half of the 80 asked for to fit 400 pixels. The lower bound catches
    // a fit that shrinks it far more than needed.
    EXPECT_LT(size("Shrunk"), 40);
    EXPECT_GT(size("Shrunk"), 15);
    EXPECT_FLOAT_EQ(size("Wide"), 80);
    // Wrapped onto several lines, it fits without shrinking much.
    EXPECT_GT(size("Wrapped"), 40);
    // Nothing of the shrunk label spills past its box (x 300..700 reference, 150..350 screen).
    EXPECT_EQ(LitPixels(100, 120, 45, 60), 0);
    EXPECT_GT(LitPixels(150, 120, 200, 60), 100);
    // The label that may not shrink runs past its box on both sides.
    EXPECT_GT(LitPixels(100, 320, 45, 60), 0);
}

// A language and sample text with its special letters. The text is pasted unescaped into scene
// JSON, so it must not contain quotes or backslashes. The name becomes part of the test's name, so
// it may hold no spaces.
struct Language {
    const char* name;
    const char* text;
};

class EveryLanguage : public ui_test::UiDrawFixture,
                      public ::testing::WithParamInterface<Language> {};

// First asks both fonts for each letter, then draws the text. Lit pixels alone would not show that
// a particular letter is missing, so the glyph check has to come as well.
TEST_P(EveryLanguage, HasEveryLetterInBothWeightsAndDrawsIt) {
    const std::string text = GetParam().text;
    for (bool bold : {false, true}) {
        TTF_Font* font = engine::FontLibrary::Get(bold, 40);
        ASSERT_NE(font, nullptr);
        // Walk the UTF-8 text letter by letter.
        for (std::size_t i = 0; i < text.size();) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            // The first byte tells the length of the letter: below 0x80 it stands alone, up to
            // 0xDF it starts two bytes, up to 0xEF three, and above that four. This relies on the
            // sample texts being well-formed UTF-8; nothing here checks for stray or missing
            // bytes.
            int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            // Strips the length marker from the first byte. For Ü, bytes C3 9C, the length is 2,
            // the mask is 0xFF >> 3 = 0x1F, and C3 leaves 3.
            Uint32 cp = len == 1 ? c : c & (0xFF >> (len + 1));
            // Each following byte adds its low six bits. For Ü, 3 << 6 is 0xC0, and 9C adds 0x1C,
            // giving U+00DC.
            for (int k = 1; k < len; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp))
                << GetParam().name << ": U+" << std::hex << cp;
            // Steps over the whole letter, so the next round starts on a first byte again.
            i += static_cast<std::size_t>(len);
        }
    }
    OpenScreen(960, 540);
    Load(CanvasScene(Widget("Label", 960, 540, 1800, 200,
                            R"({"type": "TextLabel", "fontSize": 70, "text": ")" + text + "\"}")));
    Draw();
    // The label's 1800x200 box is x 30..930 and y 220..320 on screen, so this region holds all of
    // it.
    EXPECT_GT(LitPixels(0, 220, 960, 100), 500) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Words, EveryLanguage,
                         ::testing::Values(Language{"Turkish", "TÜRKÇE Yeni Oyun: çığ, şöyle, İĞ"},
                                           Language{"German", "DEUTCH Größe, Übung, Äpfel, Straße"},
                                           Language{"Spanish",
                                                    "ESPAÑOL ¿Cuántas vidas? ¡Sí! ñandú"},
                                           Language{"Russian", "РУССКИЙ Новая игра, жизнь, ЁЖ"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each weight, size and outline is a font of its own: asking for another size, an outlined
// font or a measurement never changes a font already handed out, so the glyphs it rendered
// stay cached from one text to the next.
TEST_F(CanvasDraw, EachSizeAndOutlineIsAFontOfItsOwn) {
    TTF_Font* small = engine::FontLibrary::Get(true, 40);
    ASSERT_NE(small, nullptr);
    // Remembered before other fonts are asked for, to show afterwards that none of those requests
    // resized this one.
    const int height = TTF_FontHeight(small);
    TTF_Font* large = engine::FontLibrary::Get(true, 80);
    TTF_Font* stroked = engine::FontLibrary::Get(true, 40, 3);
    TTF_Font* measuring = engine::FontLibrary::Measuring(true, 60);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(stroked, nullptr);
    ASSERT_NE(measuring, nullptr);
    // Size, outline, purpose and weight each differ in one of these, and each must give a font
    // object separate from the first.
    for (TTF_Font* other : {large, stroked, measuring, engine::FontLibrary::Get(false, 40)})
        EXPECT_NE(other, small);
    // Asking again with the same weight and size returns the very same font, which is what lets
    // its cached glyphs be used again.
    EXPECT_EQ(engine::FontLibrary::Get(true, 40), small);
    EXPECT_EQ(TTF_FontHeight(small), height);
    EXPECT_EQ(TTF_GetFontOutline(small), 0);
    EXPECT_EQ(TTF_GetFontOutline(stroked), 3);
    EXPECT_GT(TTF_FontHeight(large), height);
    // The measuring font is the exception: one object per weight that is resized on request. Asked
    // for 60 and then 40, it is the same pointer and now has the height of a 40 font. A caller can
    // therefore count on its size only until the next request for that weight.
    EXPECT_EQ(engine::FontLibrary::Measuring(true, 40), measuring);
    EXPECT_EQ(TTF_FontHeight(measuring), height);
}

TEST_F(CanvasDraw, OddTextNeverBreaksDrawing) {
    OpenScreen(480, 270);
    // Covers no text, line breaks alone, blanks alone, broken UTF-8 and more lines than the box
    // can hold. FF and FE never occur in UTF-8, and the C3 at the end lacks its second byte. There
    // is no pixel check in this loop: getting through the draw is the test.
    for (const char* text : {"", "\n\n", "   ", "\xff\xfe broken \xc3", "a\nb\nc\nd\ne\nf\ng\nh"}) {
        Load(CanvasScene(
            Widget("Label", 960, 540, 400, 100, R"({"type": "TextLabel", "wrap": true})")));
        // Set from code instead of the scene JSON, so the broken bytes reach the label as they
        // are.
        testing_support::Found(test.Scene().Find("Canvas/Label"), "Canvas/Label")
            .GetComponent<engine::TextLabel>()
            ->SetText(text);
        Draw();
    }
    // Runaway sizes and texts too long for any texture are drawn small or not at all.
    auto& label = *testing_support::Found(test.Scene().Find("Canvas/Label"), "Canvas/Label")
                       .GetComponent<engine::TextLabel>();
    // Not-a-number needs its own case because every ordering comparison with it is false, so a
    // plain range check can let it through.
    for (float size : {1e9f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        label.fontSize = size;
        label.SetText("HUGE");
        Draw();
    }
    // Back to an ordinary size, so that the length of the text is the one thing tested next.
    label.fontSize = 48;
    // With shrinking and wrapping off there is no way to make 20000 letters fit, so they stay one
    // line far wider than a texture can be. The label is then left out, and the screen stays
    // black.
    label.shrinkToFit = false;
    label.wrap = false;
    label.SetText(std::string(20000, 'W'));
    Draw();
    EXPECT_EQ(LitPixels(0, 0, 480, 270), 0);
    // Drawing without a renderer (logic-only runs) does nothing at all.
    engine::DrawCanvases(nullptr, test.Scene(), {480, 270});
}

// A pause panel's picture is made when its scene is loaded, so the frame that first shows the
// panel draws it from what is ready: here the file is gone by then, and it still shows.
TEST_F(CanvasDraw, HiddenPanelsPicturesAreMadeAheadOfTheirFirstShowing) {
    // The process id in the folder name keeps test runs going on at the same time out of each
    // other's files.
    const std::filesystem::path assets = std::filesystem::temp_directory_path() /
                                         ("sprintway-prepare-" + std::to_string(::getpid()));
    std::filesystem::create_directories(assets);
    // The asset root outlives this test's scene, so it is kept here and put back after the draw.
    // Otherwise later tests would look for their files in a folder that is gone.
    const std::string previousRoot = engine::AssetRoot();
    engine::SetAssetRoot(assets.string());
    auto writePicture = [&](const std::string& name, const std::string& fill) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before the scene asks for it.
        std::ofstream(assets / name)
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
            << R"(<rect width="10" height="10" fill=")" << fill << R"("/></svg>)";
    };
    writePicture("panel.svg", "#ff0000");
    writePicture("hud.svg", "#00ff00");
    OpenScreen(960, 540);
    Load(R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
         Widget("Panel", 400, 300, 200, 200, R"({"type": "UiImage", "sprite": "panel.svg"})") +
         R"(]},
        {"name": "Hud", "components": [{"type": "Canvas", "sortingOrder": 2}], "children": [)" +
         Widget("Gauge", 1400, 300, 200, 200, R"({"type": "UiImage", "sprite": "hud.svg"})") +
         "]}]}");
    engine::Scene& scene = *engine::SceneManager::ActiveScene();
    // Two ways of being hidden: a widget switched off inside a visible canvas, and below it a
    // whole canvas object switched off.
    testing_support::Found(scene.Find("Canvas/Panel"), "Canvas/Panel").SetActive(false);
    testing_support::Found(scene.Find("Hud"), "Hud").SetActive(false);
    // Has to run after the hiding and before the files are deleted, so the pictures are made while
    // their widgets are inactive.
    renderer->PrepareScene(scene);

    // From here on a draw that went back to the files would find nothing, so colour on screen
    // proves the prepared pictures were used.
    std::filesystem::remove_all(assets);
    testing_support::Found(scene.Find("Canvas/Panel"), "Canvas/Panel").SetActive(true);
    testing_support::Found(scene.Find("Hud"), "Hud").SetActive(true);
    Draw();
    engine::SetAssetRoot(previousRoot);
    // Each check looks at the centre of a picture: (400, 300) and (1400, 300) in reference pixels,
    // halved. Red and green differ, so a mixed-up picture would show as well.
    EXPECT_TRUE(Near(Pixel(200, 150), {255, 0, 0})) << "hidden panel: " << Pixel(200, 150);
    EXPECT_TRUE(Near(Pixel(700, 150), {0, 255, 0})) << "hidden canvas: " << Pixel(700, 150);
}

// The same for a hidden panel's text: rasterised with the load, and its first showing draws
// what is ready instead of rasterising it again.
TEST_F(CanvasDraw, HiddenPanelsTextsAreRasterisedAheadOfTheirFirstShowing) {
    OpenScreen(960, 540);
    Load(CanvasScene(Widget("Panel", 960, 540, 800, 200,
                            R"({"type": "TextLabel", "text": "PAUSED", "fontSize": 96})")));
    engine::Scene& scene = *engine::SceneManager::ActiveScene();
    engine::SceneObject& panel = *scene.Find("Canvas/Panel");
    panel.SetActive(false);
    renderer->PrepareScene(scene);
    auto* label = panel.GetComponent<engine::TextLabel>();
    // Nothing has been drawn by the test yet and the panel is still hidden, so this one
    // rasterisation came with the preparation.
    EXPECT_EQ(label->RasterCount(), 1);

    panel.SetActive(true);
    Draw();
    // The count has not moved after the first visible draw, which means the prepared text fitted
    // as it was. Had it been made for another size or scale, the draw would have had to make it
    // again.
    EXPECT_EQ(label->RasterCount(), 1);
    // Shows that the reused text really reaches the screen; an unchanged count would also fit a
    // label that drew nothing. The region is the label's 800x200 box, halved.
    EXPECT_GT(LitPixels(280, 220, 400, 100), 500);
}

} // namespace
