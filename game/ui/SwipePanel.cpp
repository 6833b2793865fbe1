/*
 * Limits the level carousel to the pages that the stored level count calls for, then lets SnapStep
 * move it each frame. OnStart has to settle fantasyfour first, since OnUpdate derives its page
 * argument from it.
 */
#include "game/ui/SwipePanel.h"

#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/PrefStore.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StoreKeys.h"
#include "game/ui/CarouselSnap.h"

#include <algorithm>
#include <cstdint>

namespace game {

void SwipePanel::OnStart() {
    const int32_t levels = engine::Prefs().GetInt(keys::kLevelAT.name);
    // Widened before dividing, so a damaged huge count cannot overflow.
    const int64_t pages = (static_cast<int64_t>(levels) + 7) / 4;
    fantasyfour = pages <= 2 ? 2 : static_cast<int32_t>(std::min<int64_t>(pages, INT32_MAX));
    engine::SceneObject* shelf = holder.Get();
    if (!shelf) return;
    const auto& children = shelf->Children();
    for (int i = static_cast<int>(children.size()) - 1; i >= fantasyfour; --i)
        children[i]->SetActive(false);
    // The holder is as wide as its active pages, so the view scrolls across exactly them.
    auto* rect = shelf->GetComponent<engine::RectTransform>();
    // The level count may call for more pages than the holder has, so the smaller number sets the
    // width.
    const int active = std::min<int>(fantasyfour, static_cast<int>(children.size()));
    if (rect && active > 0) {
        const float pageWidth = engine::WidgetRect(*children.front()).w;
        rect->SetSize({pageWidth * static_cast<float>(active), engine::WidgetRect(*shelf).h});
    }
}

void SwipePanel::OnUpdate() {
    SnapStep(ScrollViewOf(scrollbar.Get()), pos, fantasyfour - 1, scroll_pos, manualMo, movPaskal,
             suspendFrames);
}

SPRINTWAY_COMPONENT(SwipePanel) {
    type.Field("holder", &SwipePanel::holder).Field("scrollbar", &SwipePanel::scrollbar);
}

} // namespace game
