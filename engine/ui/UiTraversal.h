#pragma once
// The order interface objects are drawn in, shared by drawing and touch hit testing so that
// what is seen on top is what a finger reaches.
#include <functional>
#include <vector>

namespace engine {

class Scene;
class SceneObject;
class Canvas;

// Active canvases, lowest sortingOrder first (ties in creation order).
std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene);
// The active objects of a canvas, parents before children, in drawing order. A canvas nested
// inside another is left to itself.
std::vector<SceneObject*> ObjectsInDrawOrder(const Canvas& canvas);

} // namespace engine
