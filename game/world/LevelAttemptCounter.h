#pragma once
// Counts each start of a level as an attempt and keeps the furthest point towards the finish
// line that a try has reached, for the level page's marks and the run's progress bar. It
// sits on the level's finish line, whose build index is the level number; practice runs are
// not counted.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/core/LevelTries.h"

#include <cstdint>

namespace game {

class Player;

class LevelAttemptCounter : public engine::Component {
public:
    void OnStart() override;
    void OnFixedUpdate() override;

    // The level's tries as stored, this one included (a practice run reads them only), so
    // the HUD need not ask the store every frame.
    const LevelTries& Tries() const { return tries; }

private:
    engine::ObjectRef<Player> player;
    int32_t level = 0;
    float finishX = 0;
    LevelTries tries;
    bool counting = false;
};

} // namespace game
