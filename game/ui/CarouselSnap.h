#pragma once
// The page snapping both menu carousels share: evenly spaced snap positions over the
// scrollbar's 0..1, a suspension of snapping while and shortly after a finger is down, and an
// easing of 10 % of the remaining distance per frame towards the page nearest the position.
#include <cstdint>
#include <vector>

namespace engine {
class ScrollView;
class SceneObject;
} // namespace engine

namespace game {

// The scroll view carried by a carousel's scrollbar object, or null.
engine::ScrollView* ScrollViewOf(const engine::SceneObject* scrollbar);

// Snap positions i / (n - 1) for i = 0 .. n - 1; a single position is 0.
void RebuildSnapPositions(std::vector<float>& pos, int count);

// One frame of snapping, in the carousels' order. Counts frames, not time, so it also runs
// while the game time is stopped.
void SnapStep(engine::ScrollView* view, std::vector<float>& pos, int count, float& scrollPos,
              bool& manualMo, int32_t& movPaskal, int32_t suspendFrames);

} // namespace game
