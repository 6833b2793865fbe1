#pragma once
// The road categories. StoneRoad is kept in the progress record although it has no scene
// and no menu entry.
#include "engine/data/FieldCodec.h"

#include <array>
#include <cstdint>

namespace game {

enum Roads : int32_t {
    GrassRoad = 0,
    StoneRoad = 1,
    DesertRoad = 2,
    IcedRoad = 3,
    AsphaltRoad = 4
};

} // namespace game

// Scene data may name a road category ("currentRoad": "DesertRoad") as well as number it.
template <> struct engine::EnumNames<game::Roads> {
    static constexpr std::array names{"GrassRoad", "StoneRoad", "DesertRoad", "IcedRoad",
                                      "AsphaltRoad"};
};
