#pragma once
// What the hearts and the road shop tell the menu above them, through the scene's channels
// (engine/core/EventChannels.h), so the economy needs none of the menu's headers.
#include "game/core/Roads.h"

namespace game {

// Hearts were given or taken: the menu shows the new count at once.
struct HeartsChanged {};

// A road category was bought with coins.
struct RoadBought {
    Roads road = GrassRoad;
};

} // namespace game
