#pragma once
// What a finger touches: the topmost interface object under a screen point, and the widgets
// that answer for it.
#include "engine/core/Math.h"

namespace engine {

class Scene;
class SceneObject;
class Canvas;
class Button;
class Toggle;
class Dropdown;
class ScrollView;

struct UiHit {
    SceneObject* object = nullptr; // topmost object that takes touches, null for none
    Canvas* canvas = nullptr;
    Vec2 point; // the screen point in that canvas's reference pixels

    // The widget that reacts: the nearest of the object and its ancestors that is one.
    Button* button = nullptr;
    Toggle* toggle = nullptr;
    Dropdown* dropdown = nullptr; // its box, or its open list when option >= 0
    int option = -1;
    // The nearest scroll view around the object (drags start there).
    ScrollView* scrollView = nullptr;
    // An open drop-down list covers everything under it: a touch beside it closes it.
    Dropdown* outsideOpenList = nullptr;
};

UiHit HitTest(const Scene& scene, Vec2 screenPoint, Vec2 screenSize);

} // namespace engine
