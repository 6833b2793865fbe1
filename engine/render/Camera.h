#pragma once
// An orthographic camera. It shows `viewHeight` world units from top to bottom; the width
// follows the screen's aspect, so 16:9 and 20:9 phones both work. A screen narrower than
// `minViewWidth` (a 4:3 tablet) shows that width and more height instead, so the road ahead
// is never shorter than on a 16:9 phone. Active cameras draw in order of depth (lower first),
// each over the last.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
public:
    float viewHeight = 10.0f;
    float minViewWidth = 0; // world units; 0: the width always follows the screen
    float depth = 0;
    bool clearBackground = true; // a second, layered camera sets false
    Color background{0.53f, 0.81f, 0.92f, 1};
    bool isMain = false; // the camera screen-to-world conversion goes through

    // A look-only offset of the drawn view in world units (a hit's shake): the camera's own
    // position, which the game moves and reads, stays where it is.
    Vec2 shake{0, 0};
    // Another look-only offset that the game keeps for as long as it needs it (room on the
    // screen for something in front of the world), apart from the shake, which comes and goes.
    Vec2 viewOffset{0, 0};

    // Screen pixels (origin top left) to world units, for the given screen size.
    Vec2 ScreenToWorld(Vec2 screen, Vec2 screenSize) const;
    Vec2 WorldToScreen(Vec2 world, Vec2 screenSize) const;
    // World units shown from top to bottom and from left to right on a screen of this size.
    float ViewHeight(Vec2 screenSize) const;
    float ViewWidth(Vec2 screenSize) const {
        return ViewHeight(screenSize) * screenSize.x / screenSize.y;
    }

    // Pixels per world unit on a screen of this size.
    float PixelsPerUnit(Vec2 screenSize) const { return screenSize.y / ViewHeight(screenSize); }

    // The camera of the active scene that screen-to-world conversion goes through: the first
    // active one marked isMain, else the first active camera, else null.
    static Camera* Main();
    // The same choice within one scene.
    static Camera* MainOf(const Scene& scene);
};

} // namespace engine
