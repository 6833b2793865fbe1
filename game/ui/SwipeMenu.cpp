/*
 * Runs the main menu's carousel by handing its scroll state to SnapStep every frame. OnStart sizes
 * the second page's sub-pages and uses the quit mark left by the pause menu to choose the opening
 * page. The two buttons go through JumpTo, which updates the view and the snapping state together.
 */
#include "game/ui/SwipeMenu.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/core/GameController.h"
#include "game/ui/CarouselSnap.h"

namespace game {

void SwipeMenu::OnStart() {
    controller = GetScene().FindComponent<GameController>(true);
    if (!ScrollViewOf(scrollbar.Get()))
        engine::Log::Debug("SwipeMenu on \"" + Object().Name() + "\" has no scroll view");
    // The two sub-pages of the second page fill the visible window, whatever the screen's
    // width.
    const auto& pages = Object().Children();
    // The parent supplies the window size, so without a parent or a second page the sizes stay as
    // the scene set them.
    if (Object().Parent() && pages.size() >= 2) {
        const engine::Rect window = engine::WidgetRect(*Object().Parent());
        const auto& subPages = pages[1]->Children();
        for (std::size_t i = 0; i < subPages.size() && i < 2; ++i)
            if (auto* rect = subPages[i]->GetComponent<engine::RectTransform>())
                rect->SetSize({window.w, window.h});
    }
    if (GameController* game = controller.Get()) {
        if (game->ProbQuitCheck() && game->GetRoadType() == GameController::kLevelRun)
            ButtonRight();
        // Cleared whichever page was chosen, so one exit affects only one opening of the menu.
        game->ProbQuitSet(0);
    }
}

void SwipeMenu::OnUpdate() {
    SnapStep(ScrollViewOf(scrollbar.Get()), pos, static_cast<int>(Object().Children().size()),
             scroll_pos, manualMo, movPaskal, suspendFrames);
}

void SwipeMenu::JumpTo(float value) {
    movPaskal = 5;
    engine::ScrollView* view = ScrollViewOf(scrollbar.Get());
    if (view) view->SetScrollbarValue(value);
    // Read back from the view so that the snapping state matches the position it really took;
    // without a view the requested value is kept.
    scroll_pos = view ? view->ScrollbarValue() : value;
}

void SwipeMenu::ButtonRight() {
    JumpTo(1.0f);
}

void SwipeMenu::ButtonLeft() {
    JumpTo(0.0f);
}

SPRINTWAY_COMPONENT(SwipeMenu) {
    type.Field("scrollbar", &SwipeMenu::scrollbar)
        .Operation("ButtonRight", &SwipeMenu::ButtonRight)
        .Operation("ButtonLeft", &SwipeMenu::ButtonLeft);
}

} // namespace game
