// Scene data reaches every widget field by its name, and bad widget data is refused with the
// file, the place and the fault.
#include "engine/core/Scene.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// Builds scenes from JSON text and checks both outcomes of reading widget data. The first test
// loads one canvas with a four-component widget, a toggle, a dropdown and a scroll view, compares
// fields with the text, then runs the bindings so that a change made through one component shows
// up in another. Those runs overwrite fields compared earlier, so the checks of loaded values have
// to stay above them. The second test hands broken components one at a time to BuildSceneFromText
// and searches the error it returns.
TEST(WidgetData, EveryFieldIsReadByItsName) {
    testing_support::TestEngine test;
    auto& scene = test.LoadScene(R"({"objects": [
      {"name": "Events", "components": [{"type": "EventSystem"}]},
      {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": 3}],
       "children": [
        {"name": "W", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0.25], "anchorMax": [1, 0.75], "pivot": [0, 1],
           "anchoredPosition": [10, -20], "sizeDelta": [-30, 40]},
          {"type": "TextLabel", "text": "Yeni Oyun", "fontSize": 30, "color": "#ff8000", "align": "Right",
           "bold": false, "wrap": true, "shrinkToFit": false, "outline": [0, 0, 0, 1]},
          {"type": "UiImage", "sprite": "sprites/ui/button.svg", "color": [1, 1, 1, 0.5], "fillHorizontal": true,
           "fillAmount": 0.3, "raycastTarget": false, "cornerRadius": 12},
          {"type": "Button", "interactable": false, "pressedTint": [0.5, 0.6, 0.7, 1],
           "onPress": [{"target": "Canvas/W", "component": "TextLabel", "operation": "SetText", "arg": "down"}],
           "onRelease": [], "onClick": [{"target": "Canvas/W", "component": "UiImage", "operation": "SetFill",
                                         "arg": 0.9}]}]},
        {"name": "T", "components": [{"type": "Toggle", "isOn": false, "checkmark": "Canvas/T/Check",
           "onValueChanged": [{"target": "Canvas/W", "component": "Button", "operation": "SetInteractable"}]}],
         "children": [{"name": "Check"}]},
        {"name": "D", "components": [{"type": "Dropdown", "options": ["a", "b"], "value": 1, "optionHeight": 60,
           "fontSize": 20, "textColor": "#000000", "listColor": "#ffffff", "highlightColor": "#ffcc00",
           "arrow": false, "onValueChanged": []}]},
        {"name": "S", "components": [{"type": "ScrollView", "content": "Canvas/S/C", "decelerationRate": 0.5,
           "inertia": false}], "children": [{"name": "C", "components": [{"type": "RectTransform"}]}]}]}]})");
    auto* w = scene.Find("Canvas/W");
    // w is dereferenced throughout the test, so a failed lookup has to end it here; an EXPECT
    // would carry on into a null pointer.
    ASSERT_NE(w, nullptr);
    auto* canvas =
        testing_support::Found(scene.Find("Canvas"), "Canvas").GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->referenceResolution, (engine::Vec2{1280, 720}));
    EXPECT_EQ(canvas->sortingOrder, 3);
    auto* rect = w->GetComponent<engine::RectTransform>();
    // 0.25 and 0.75 have exact float forms, so plain equality works for the anchors.
    EXPECT_EQ(rect->anchorMin, (engine::Vec2{0, 0.25f}));
    EXPECT_EQ(rect->anchorMax, (engine::Vec2{1, 0.75f}));
    EXPECT_EQ(rect->pivot, (engine::Vec2{0, 1}));
    EXPECT_EQ(rect->anchoredPosition, (engine::Vec2{10, -20}));
    EXPECT_EQ(rect->sizeDelta, (engine::Vec2{-30, 40}));
    auto* label = w->GetComponent<engine::TextLabel>();
    EXPECT_EQ(label->text, "Yeni Oyun");
    EXPECT_EQ(label->fontSize, 30);
    // The text "Right" arrives as an enum value; the next test shows that a word outside the enum,
    // "Middle", is refused.
    EXPECT_EQ(label->align, engine::TextAlign::Right);
    EXPECT_FALSE(label->bold);
    EXPECT_TRUE(label->wrap);
    EXPECT_FALSE(label->shrinkToFit);
    EXPECT_EQ(label->outline, (engine::Color{0, 0, 0, 1}));
    // The hex form gives two digits per channel: in "#ff8000" green is 0x80, which is 128, and 128
    // / 255 is about 0.502.
    EXPECT_FLOAT_EQ(label->color.g, 128.0f / 255);
    auto* image = w->GetComponent<engine::UiImage>();
    EXPECT_EQ(image->sprite, "sprites/ui/button.svg");
    EXPECT_TRUE(image->fillHorizontal);
    // 0.3 has no exact binary form, so this allows the few units of rounding that EXPECT_FLOAT_EQ
    // accepts.
    EXPECT_FLOAT_EQ(image->fillAmount, 0.3f);
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_EQ(image->cornerRadius, 12);
    auto* button = w->GetComponent<engine::Button>();
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(button->pressedTint, (engine::Color{0.5f, 0.6f, 0.7f, 1}));
    EXPECT_EQ(button->onPress.size(), 1u);
    // An empty list in the data is valid and gives no bindings, unlike onPress above with its one
    // entry.
    EXPECT_TRUE(button->onRelease.empty());
    // The bindings reach the widgets' own operations.
    engine::InvokeAll(button->onPress);
    // InvokeAll runs the list itself and does not go through the button, so the bindings act
    // although the button is still not interactable here.
    engine::InvokeAll(button->onClick);
    EXPECT_EQ(label->text, "down");
    // onClick called SetFill with 0.9, replacing the 0.3 that was compared above.
    EXPECT_FLOAT_EQ(image->Fill(), 0.9f);
    auto* toggle =
        testing_support::Found(scene.Find("Canvas/T"), "Canvas/T").GetComponent<engine::Toggle>();
    EXPECT_FALSE(toggle->isOn);
    // The path in the data becomes a pointer to the object itself, so it must equal what Find
    // returns for the same path.
    EXPECT_EQ(toggle->checkmark, scene.Find("Canvas/T/Check"));
    // The checkmark follows the value from the start.
    EXPECT_FALSE(toggle->checkmark->ActiveSelf());
    // The toggle's binding has no "arg", so the new value is what SetInteractable receives: isOn
    // goes from false to true and the button on W, loaded as not interactable, becomes
    // interactable.
    toggle->SetIsOn(true);
    EXPECT_TRUE(button->interactable);
    auto* dropdown =
        testing_support::Found(scene.Find("Canvas/D"), "Canvas/D").GetComponent<engine::Dropdown>();
    EXPECT_EQ(dropdown->options, (std::vector<std::string>{"a", "b"}));
    // The value is an index counted from 0, so 1 chooses "b" of the two options.
    EXPECT_EQ(dropdown->value, 1);
    EXPECT_EQ(dropdown->optionHeight, 60);
    EXPECT_FALSE(dropdown->arrow);
    auto* view = testing_support::Found(scene.Find("Canvas/S"), "Canvas/S")
                     .GetComponent<engine::ScrollView>();
    // Content names a child of the scroll view's own object, written as a full path from the
    // scene's root and not relative to the view.
    EXPECT_EQ(view->content, scene.Find("Canvas/S/C"));
    EXPECT_FLOAT_EQ(view->decelerationRate, 0.5f);
    EXPECT_FALSE(view->inertia);
}

TEST(WidgetData, BadValuesNameTheFileThePlaceAndTheFault) {
    testing_support::TestEngine test;
    // One broken component and what its error must contain.
    struct Case {
        std::string component;
        // The pointer is a JSON pointer with indices counted from 0:
        // "/objects/0/components/0/onClick/0" is the first binding of the first component of the
        // first object, so a bad binding is placed more closely than by its field alone.
        std::string pointer, fault;
    };
    // The braced list lives until the loop ends, so holding each case by reference is valid and
    // copies no strings.
    for (
        const Case& c : {
            Case{R"({"type": "TextLabel", "align": "Middle"})", "/objects/0/components/0/align",
                 "Middle"},
            Case{R"({"type": "TextLabel", "fontSize": "big"})", "/objects/0/components/0/fontSize",
                 ""},
            Case{R"({"type": "RectTransform", "anchorMin": [0]})",
                 "/objects/0/components/0/anchorMin", ""},
            Case{R"({"type": "Toggle", "checkmark": "Nowhere"})",
                 "/objects/0/components/0/checkmark", "Nowhere"},
            Case{R"({"type": "ScrollView", "content": 5})", "/objects/0/components/0/content", ""},
            Case{
                R"({"type": "Button", "onClick": [{"target": "W", "component": "Button", "operation": "Fly"}]})",
                "/objects/0/components/0/onClick/0", "Fly"},
            Case{R"({"type": "Dropdown", "options": "one"})", "/objects/0/components/0/options",
                 ""},
        }) {
        // Wraps the component as the sole one of a single object, which is why the pointers start
        // with /objects/0/components/0. The object is named "W" so that the Button case's target
        // and component both exist and its operation "Fly" is the one thing wrong.
        auto result = engine::BuildSceneFromText(R"({"objects": [{"name": "W", "components": [)" +
                                                     c.component + "]}]}",
                                                 "menu.json", "Menu", 0);
        // A refused scene must come back as null, not half built. The loop goes on after a failed
        // EXPECT, so the component's text is printed to tell which case it was.
        EXPECT_EQ(result.scene, nullptr) << c.component;
        EXPECT_NE(result.error.find("menu.json"), std::string::npos) << result.error;
        // These are substring searches, so the wording around the file name, the pointer and the
        // fault may change without breaking the test.
        EXPECT_NE(result.error.find(c.pointer), std::string::npos) << result.error;
        // Where a case gives a word from the data, such as "Nowhere", the message has to repeat
        // it.
        EXPECT_NE(result.error.find(c.fault), std::string::npos) << result.error;
    }
}

} // namespace
