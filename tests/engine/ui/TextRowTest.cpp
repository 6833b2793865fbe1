// The labels of one row of buttons share the size the tightest of them needs.
#include "engine/core/Scene.h"
#include "engine/ui/TextLabel.h"
#include "tests/engine/ui/UiDrawFixture.h"
#include "tests/engine/ui/UiProbe.h"

#include <gtest/gtest.h>

namespace {

using ui_test::Widget;

std::string Label(const std::string& text) {
    return R"({"type": "TextLabel", "text": ")" + text + R"(", "fontSize": 80})";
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
         Widget("Row", 960, 540, 1800, 200, R"({"type": "TextRow"})",
                Widget("Short", 300, 100, 400, 100, Label("OK")) + "," +
                    Widget("Long", 900, 100, 400, 100, Label("HAUPTMENUE")) + "," +
                    Widget("Middle", 1500, 100, 400, 100, Label("WEITER"))) +
         "]}]}");
    Frame();
    Frame();
    const float tightest = Size("Long");
    EXPECT_LT(tightest, 60) << "the long label shrinks to fit";
    EXPECT_FLOAT_EQ(Size("Short"), tightest);
    EXPECT_FLOAT_EQ(Size("Middle"), tightest);

    // Another language: the row settles on the new tightest size, larger here.
    test.Scene().Find("Canvas/Row/Long")->GetComponent<engine::TextLabel>()->SetText("MENU");
    Frame();
    Frame();
    EXPECT_GT(Size("Long"), tightest);
    EXPECT_FLOAT_EQ(Size("Short"), Size("Long"));
    EXPECT_FLOAT_EQ(Size("Middle"), Size("Long"));
    // And stays there, frame after frame.
    const float settled = Size("Long");
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_FLOAT_EQ(Size("Middle"), settled);
}

} // namespace
