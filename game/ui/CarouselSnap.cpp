/*
 * Eases a carousel's scrollbar towards a page while the caller keeps all the state (pos,
 * scrollPos, manualMo, movPaskal) and passes it in again each frame.
 */
#include "game/ui/CarouselSnap.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "engine/ui/ScrollView.h"

namespace game {

engine::ScrollView* ScrollViewOf(const engine::SceneObject* scrollbar) {
    return scrollbar ? scrollbar->GetComponent<engine::ScrollView>() : nullptr;
}

void RebuildSnapPositions(std::vector<float>& pos, int count) {
    pos.assign(count > 0 ? count : 0, 0.0f);
    if (count < 2) return;
    const float spacing = 1.0f / static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i)
        pos[i] = static_cast<float>(i) * spacing;
}

void SnapStep(engine::ScrollView* view, std::vector<float>& pos, int count, float& scrollPos,
              bool& manualMo, int32_t& movPaskal, int32_t suspendFrames) {
    // The countdown runs before the press is read, so following starts one frame after it. With
    // suspendFrames 3, the two frames after the last held one follow the scrollbar and the third
    // snaps.
    if (movPaskal > 0) {
        manualMo = true;
        movPaskal -= 1;
        if (movPaskal == 0) manualMo = false;
    }
    RebuildSnapPositions(pos, count);
    const float value = view ? view->ScrollbarValue() : 0.0f;
    if (engine::Input().PrimaryHeld()) {
        movPaskal = suspendFrames;
        scrollPos = value;
    }
    if (manualMo) {
        scrollPos = value;
        return;
    }
    // With one position the spacing is undefined: such a carousel never snaps.
    if (!view || count < 2) return;
    const float spacing = 1.0f / static_cast<float>(count - 1);
    // For 3 pages the spacing is 0.5, so scrollPos 0.3 falls in page 1's window (0.25 to 0.75) and
    // a value of 0.3 moves to 0.32.
    for (int i = 0; i < count; ++i) {
        if (pos[i] - spacing / 2 < scrollPos && scrollPos < pos[i] + spacing / 2) {
            view->SetScrollbarValue(value + (pos[i] - value) * 0.1f);
            return;
        }
    }
}

} // namespace game
