#pragma once
// What a frame showed, in a few words, for --stats to name its slowest frame by: the scene and
// the panels open on its canvases ("Level1: HUD, GameOver").
#include <string>

namespace engine {
class Scene;
}

std::string DescribeScreen(const engine::Scene& scene);
