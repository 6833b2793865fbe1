#pragma once
// The player's lasting progress, one plain value owned by the scene's GameController and
// changed only through its operations.
#include <cstdint>

namespace game {

// Which road categories are open to the player.
struct IsRoadOn {
    bool grass = false;
    bool desert = false;
    bool asphalt = false;
    bool iced = false;
    bool stone = false;
};

// Best distance per road category, in whole world units (shown as metres).
struct RoadRecords {
    int32_t grass = 0;
    int32_t desert = 0;
    int32_t asphalt = 0;
    int32_t iced = 0;
    int32_t stone = 0;
};

struct PlayerAssets {
    IsRoadOn isRoadOn;
    RoadRecords record;
    int32_t coins = 0;
    int32_t healths = 0;
    bool audioIsOn = false;
    bool soundsAreOn = false;
    int32_t language = 0; // index into the interface language list
    // The first grass run has shown its jump hint; a store from before the hint reads false.
    bool firstRunHintShown = false;
};

} // namespace game
