// The menu's page carousels: snapping to the nearest page after a finger lets go.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputState.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/SwipeMenu.h"
#include "game/ui/SwipePanel.h"
#include "tests/game/ui/ScreensScene.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// A 1000-pixel view over `pages` pages of 1000 pixels; the main carousel sits on the content,
// the level panel beside the view with the content as its holder.
std::string Carousel(int pages, bool panel) {
    std::string children;
    // A comma goes before each page but the first, so the joined text stays a valid JSON list.
    // Page i starts at x = i * 1000, which lays the pages edge to edge.
    for (int i = 0; i < pages; ++i)
        children += std::string(i ? "," : "") + R"({"name": "Page)" + std::to_string(i) +
                    R"(", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                      "anchorMax": [0, 1], "pivot": [0, 0.5], "anchoredPosition": [)" +
                    std::to_string(i * 1000) + R"(, 0], "sizeDelta": [1000, 0]}],
                      "children": [{"name": "A", "components": [{"type": "RectTransform"}]},
                                   {"name": "B", "components": [{"type": "RectTransform"}]}]})";
    // Whichever component is not wanted becomes an empty string. The comma is part of the optional
    // text, so both component lists parse with or without it.
    const std::string carousel =
        panel ? "" : R"(, {"type": "SwipeMenu", "scrollbar": "Canvas/View"})";
    const std::string levelPanel =
        panel
            ? R"(, {"type": "SwipePanel", "holder": "Canvas/View/Content", "scrollbar": "Canvas/View"})"
            : "";
    // The content is pages * 1000 wide behind a 1000-wide view, so the scrollbar's 0 to 1 spans
    // pages - 1 page widths. With three pages, the middle one rests at 0.5.
    return R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "View", "components": [{"type": "RectTransform", "sizeDelta": [1000, 600]},
           {"type": "ScrollView", "content": "Canvas/View/Content"})" +
           levelPanel + R"(],
         "children": [{"name": "Content", "components": [{"type": "RectTransform",
            "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
            "sizeDelta": [)" +
           std::to_string(pages * 1000) + R"(, 0]})" + carousel + R"(],
           "children": [)" +
           children + "]}]}]}";
}

// Builds a small scene around one carousel and watches the scrollbar value frame by frame. Tests
// call Enter first, then place the view with Leave or HoldElsewhereAndMoveTo, and then step
// frames. The accessors look the components up on each call, so they still work after Enter has
// replaced the scene.
class Carousels : public ::testing::Test {
protected:
    testing_support::TestEngine test;

    // Stored values go in before the scene loads, because the carousel reads them as it opens. A
    // test that needs its own levelAT sets it before calling this and relies on Seed leaving that
    // key alone.
    void Enter(int pages, bool panel, int probQuit = 0, int roadType = 0) {
        engine::SceneManager::UnloadAll();
        screens_test::Seed(test.Engine().Prefs(), {.roadType = roadType});
        test.Engine().Prefs().SetInt("ProbQuit", probQuit);
        test.LoadScene(screens_test::SceneWith(Carousel(pages, panel)), "RoadSelect", 4);
        test.Frames(1);
    }
    engine::ScrollView& view() {
        return testing_support::Found(
            testing_support::Found(test.Scene().Find("Canvas/View"), "Canvas/View")
                .GetComponent<engine::ScrollView>(),
            "engine::ScrollView");
    }
    game::SwipeMenu& menu() {
        return testing_support::Found(
            testing_support::Found(test.Scene().Find("Canvas/View/Content"), "Canvas/View/Content")
                .GetComponent<game::SwipeMenu>(),
            "game::SwipeMenu");
    }
    game::SwipePanel& panel() {
        return testing_support::Found(
            testing_support::Found(test.Scene().Find("Canvas/View"), "Canvas/View")
                .GetComponent<game::SwipePanel>(),
            "game::SwipePanel");
    }
    // Puts the carousel at a value as a finger would leave it.
    void Leave(float value, float& scrollPos) {
        // Both values are needed: the carousel picks its page from scroll_pos but moves the
        // scrollbar. Setting just the view would leave it heading for the page nearest the old
        // scroll_pos.
        view().SetScrollbarValue(value);
        scrollPos = value;
    }
    // A finger held far outside the carousel for some frames, with the view moved meanwhile.
    void HoldElsewhereAndMoveTo(float value) {
        // The extra frame after the move lets the carousel take the new value into scroll_pos
        // while the finger is still down. No frame runs after the release, so FramesUntilItMoves
        // counts from the first one.
        test.Engine().Input().PointerDown(1, {1900, 1070});
        test.Frames(3);
        view().SetScrollbarValue(value);
        test.Frames(1);
        test.Engine().Input().PointerUp(1, {1900, 1070});
    }
    // Frames after release during which the value stays where the finger left it.
    int FramesUntilItMoves() {
        const float at = view().ScrollbarValue();
        // The count starts at 1, so a result of 17 means 16 still frames and movement on the 17th.
        // The comparison is exact, to catch even the smallest easing step.
        for (int frame = 1; frame < 100; ++frame) {
            test.Frames(1);
            if (view().ScrollbarValue() != at) return frame;
        }
        // Reached when 99 frames pass without movement; no expected frame number matches it.
        return -1;
    }
};

TEST_F(Carousels, TheMainCarouselEasesTowardsTheNearestPage) {
    struct Case {
        float at;
        float afterOneFrame;
    };
    // Three pages rest at 0, 0.5 and 1, and one frame covers a tenth of the way: 0.2 goes to 0.2 -
    // 0.02 = 0.18, and 0.3 to 0.3 + 0.02 = 0.32. 0.25 lies exactly halfway between two pages,
    // belongs to neither and stays put.
    for (Case c : {Case{0.2f, 0.18f}, Case{0.3f, 0.32f}, Case{0.25f, 0.25f}, Case{0.9f, 0.91f}}) {
        SCOPED_TRACE(c.at);
        Enter(3, false);
        Leave(c.at, menu().scroll_pos);
        test.Frames(1);
        EXPECT_NEAR(view().ScrollbarValue(), c.afterOneFrame, 1e-4f);
    }
    Enter(3, false);
    Leave(0.3f, menu().scroll_pos);
    // A tenth of the remaining distance per frame shrinks the initial 0.2 to less than a millionth
    // after 120 frames, far inside the tolerance.
    test.Frames(120);
    EXPECT_NEAR(view().ScrollbarValue(), 0.5f, 1e-3f) << "settles on the middle page";
}

TEST_F(Carousels, AFingerAnywhereSuspendsSnappingForAWhileAfterRelease) {
    struct Case {
        bool panel;
        int pages;
        int firstMovingFrame;
    };
    // The level panel gets four pages because it has one resting place fewer than it has pages.
    // Both carousels then rest at 0, 0.5 and 1, so 0.3 leads to the middle in either case and just
    // the waiting time differs.
    for (Case c : {Case{false, 3, 17}, Case{true, 4, 25}}) {
        SCOPED_TRACE(c.panel ? "level panel" : "main carousel");
        // Level 9 keeps four pages open, which is as many as this scene has.
        test.Engine().Prefs().SetInt("levelAT", 9);
        Enter(c.pages, c.panel);
        HoldElsewhereAndMoveTo(0.3f);
        EXPECT_EQ(view().ScrollbarValue(), 0.3f) << "held: no snapping";
        EXPECT_EQ(FramesUntilItMoves(), c.firstMovingFrame);
        EXPECT_GT(view().ScrollbarValue(), 0.3f) << "towards the middle page";
    }
}

TEST_F(Carousels, TheFirstHeldFrameStillEasesAndTheNextOnesDoNot) {
    Enter(3, false);
    Leave(0.3f, menu().scroll_pos);
    test.Engine().Input().PointerDown(1, {1900, 1070});
    test.Frames(1);
    EXPECT_NEAR(view().ScrollbarValue(), 0.32f, 1e-4f) << "towards the page nearest 0.3";
    view().SetScrollbarValue(0.7f); // the finger drags the view
    // From the second held frame on, the carousel copies the view's value into scroll_pos instead
    // of easing, so after release it starts from where the finger left it.
    test.Frames(5);
    EXPECT_EQ(view().ScrollbarValue(), 0.7f);
    EXPECT_EQ(menu().scroll_pos, 0.7f);
    test.Engine().Input().PointerUp(1, {1900, 1070});
}

TEST_F(Carousels, TheJumpButtonsHoldThePageJumpedTo) {
    Enter(3, false);
    // The button jumps straight to the last page, not to the next one at 0.5. It sets scroll_pos
    // as well; otherwise the following frames would ease back to the page left behind.
    menu().ButtonRight();
    EXPECT_EQ(view().ScrollbarValue(), 1.0f);
    EXPECT_EQ(menu().scroll_pos, 1.0f);
    test.Frames(60);
    EXPECT_EQ(view().ScrollbarValue(), 1.0f);
    menu().ButtonLeft();
    test.Frames(60);
    EXPECT_EQ(view().ScrollbarValue(), 0.0f);
}

TEST_F(Carousels, BackFromALevelTheMenuOpensOnItsLastPage) {
    struct Case {
        int probQuit;
        int roadType;
        float opensAt;
    };
    // With two pages the last one rests at 1. It opens there just when both the return mark and
    // the level run mode are set; either alone leaves it on the first page.
    for (Case c : {Case{1, 1, 1.0f}, Case{1, 0, 0.0f}, Case{0, 1, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.probQuit) + "/" + std::to_string(c.roadType));
        Enter(2, false, c.probQuit, c.roadType);
        test.Frames(30);
        EXPECT_EQ(view().ScrollbarValue(), c.opensAt);
        // The mark is used up even when the run mode kept the menu on its first page, so it cannot
        // affect a later visit.
        EXPECT_EQ(test.Engine().Prefs().GetInt("ProbQuit"), 0);
    }
}

TEST_F(Carousels, TheSecondPagesSubPagesFillTheWindow) {
    Enter(3, false);
    // The scene gives A and B no size of their own. The 1000 by 600 expected here is the size of
    // the view, applied by the carousel.
    for (const char* sub : {"Canvas/View/Content/Page1/A", "Canvas/View/Content/Page1/B"}) {
        const engine::Rect r = engine::WidgetRect(*test.Scene().Find(sub));
        EXPECT_EQ(r.w, 1000) << sub;
        EXPECT_EQ(r.h, 600) << sub;
    }
}

TEST_F(Carousels, TheLevelPanelKeepsThePagesTheOpenedLevelsNeed) {
    struct Case {
        int levelAT; // -1: missing
        int activePages;
        std::vector<float> snaps;
    };
    // Levels 4 and 5 lie on either side of the step from two pages to three. The panel has one
    // resting place fewer than active pages, evenly spread over 0 to 1: level 24 keeps 7 pages and
    // so 6 places, 1 / 5 = 0.2 apart.
    for (Case c : {Case{-1, 2, {}}, Case{4, 2, {}}, Case{5, 3, {0, 1}}, Case{9, 4, {0, 0.5f, 1}},
                   Case{24, 7, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1}}}) {
        SCOPED_TRACE(c.levelAT);
        if (c.levelAT < 0)
            test.Engine().Prefs().DeleteKey("levelAT");
        else
            test.Engine().Prefs().SetInt("levelAT", c.levelAT);
        // Seven pages are built whatever the level, so the smaller counts come from the panel
        // switching pages off.
        Enter(7, true);
        EXPECT_EQ(panel().fantasyfour, c.activePages);
        int active = 0;
        for (auto* page :
             testing_support::Found(test.Scene().Find("Canvas/View/Content"), "Canvas/View/Content")
                 .Children())
            active += page->ActiveSelf();
        EXPECT_EQ(active, c.activePages);
        // Two active pages leave a single resting place and so no spacing between places; the
        // panel then lets the view stay where it is put.
        if (c.snaps.size() < 2) {
            EXPECT_EQ(panel().pos.size(), 1u);
            Leave(0.3f, panel().scroll_pos);
            test.Frames(30);
            EXPECT_FLOAT_EQ(view().ScrollbarValue(), 0.3f) << "never snaps";
            continue;
        }
        // Must stop the test on a mismatch, since the loop below indexes pos by the expected size.
        ASSERT_EQ(panel().pos.size(), c.snaps.size());
        for (std::size_t i = 0; i < c.snaps.size(); ++i)
            EXPECT_NEAR(panel().pos[i], c.snaps[i], 1e-6f);
    }
}

} // namespace
