#pragma once
// The splash scene: after one second of game time it loads the main menu.
#include "engine/core/Component.h"

#include <string>

namespace game {

class SplashScreenBehaviour : public engine::Component {
public:
    std::string NextScene = "RoadSelect";

    void OnStart() override;

private:
    engine::Sequence ShowSplash();
};

} // namespace game
