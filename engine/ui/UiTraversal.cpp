/*
 * Lists canvases and their objects from bottom to top, by sorting the canvases and walking each
 * object tree with parents first.
 */
#include "engine/ui/UiTraversal.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene) {
    std::vector<Canvas*> canvases = scene.FindComponents<Canvas>();
    // The sort must be stable, or canvases with equal sortingOrder could swap places.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

namespace {
void Collect(SceneObject& object, const Canvas& canvas, std::vector<SceneObject*>& out) {
    if (!object.ActiveSelf() || object.PendingRemoval()) return;
    if (auto* own = object.GetComponent<Canvas>(); own && own != &canvas) return;
    out.push_back(&object);
    for (SceneObject* child : object.Children())
        Collect(*child, canvas, out);
}
} // namespace

std::vector<SceneObject*> ObjectsInDrawOrder(const Canvas& canvas) {
    std::vector<SceneObject*> out;
    // Collect asks only ActiveSelf on the way down, so inactive ancestors of the canvas are ruled
    // out here.
    if (canvas.Object().ActiveInHierarchy()) Collect(canvas.Object(), canvas, out);
    return out;
}

} // namespace engine
