#pragma once
// Routes fingers to widgets. Widgets react only while the scene's EventSystem object is
// active; switching it off (as some menus do while a transition plays) freezes every widget.
#include "engine/core/Component.h"

namespace engine {

class EventSystem : public Component {
public:
    // The active event system of the active scene, or null.
    static EventSystem* Current();
};

} // namespace engine
