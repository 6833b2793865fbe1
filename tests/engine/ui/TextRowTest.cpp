// The labels of one row of buttons share the size the tightest of them needs.
#include "engine/core/Scene.h"
#include "engine/ui/TextLabel.h"
#include "tests/engine/ui/UiDrawFixture.h"
#include "tests/engine/ui/UiProbe.h"
#include "tests/support/Found.h"

#include <gtest/gtest.h>

namespace {

using ui_test::Widget;

std::string Label(const std::string& text) {
    return R"({"type": "TextLabel", "text": ")" + text + R"(", "fontSize": 80})";
}
// A button whose label is its own or, as the shipped panels have it, a child's.
std::string ButtonWith(const std::string& label) {
    return R"({"type": "Button"}, )" + label;
}

class TextRowDraw : public ui_test::UiDrawFixture {
protected:
    float Size(const char* name) {
        return test.Scene()
            .Find(std::string("Canvas/Row/") + name)
            ->GetComponent<engine::TextLabel>()
            ->DrawnFontSize();
    }
    void Frame() {
        test.Frames(1);
        Draw();
    }
};

TEST_F(TextRowDraw, EveryLabelOfTheRowTakesTheTightestOnesSize) {
    OpenScreen(960, 540);
    Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
         Widget("Row", 960, 540, 1800, 300, R"({"type": "TextRow"})",
                Widget("Title", 900, 60, 1600, 120, Label("TITEL")) + "," +
                    Widget("Short", 300, 150, 400, 100, ButtonWith(Label("OK"))) + "," +
                    Widget("Long", 900, 150, 400, 100, ButtonWith(Label("HAUPTMENUE"))) + "," +
                    Widget("Middle", 1500, 150, 400, 100, R"({"type": "Button"})",
                           Widget("Label", 200, 50, 400, 100, Label("WEITER")))) +
         "]}]}");
    Frame();
    Frame();
    const float tightest = Size("Long");
    EXPECT_LT(tightest, 60) << "the long label shrinks to fit";
    EXPECT_FLOAT_EQ(Size("Short"), tightest);
    EXPECT_FLOAT_EQ(Size("Middle/Label"), tightest);
    EXPECT_GT(Size("Title"), tightest) << "the title is no button: it keeps its own size";

    // Another language: the row settles on the new tightest size, larger here.
    testing_support::Found(test.Scene().Find("Canvas/Row/Long"), "Canvas/Row/Long")
        .GetComponent<engine::TextLabel>()
        ->SetText("MENU");
    Frame();
    Frame();
    EXPECT_GT(Size("Long"), tightest);
    EXPECT_FLOAT_EQ(Size("Short"), Size("Long"));
    EXPECT_FLOAT_EQ(Size("Middle/Label"), Size("Long"));
    // And stays there, frame after frame.
    const float settled = Size("Long");
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_FLOAT_EQ(Size("Middle/Label"), settled);
}

} // namespace
