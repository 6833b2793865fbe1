#pragma once
// The tags the world's contacts compare, exactly as the scene data writes them.
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

#include <string_view>

namespace game {

inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kObstacleTag = "Obstacle";
inline constexpr std::string_view kCoinsTag = "Coins";

inline bool HasTag(const engine::Collider2D& collider, std::string_view tag) {
    return collider.Object().Tag() == tag;
}
inline bool IsPlayer(const engine::Collider2D& collider) {
    return HasTag(collider, kPlayerTag);
}

} // namespace game
