#pragma once
// The first grass run's lesson, in pictures: a hand taps on the jump button from the start,
// and as the runner comes up to the first obstacle the run slows to a stand, holding there
// until the player presses jump; the jump then carries the runner over. Once a jump has
// released the hold, the record remembers it and the hint never shows again (nor to a player
// who already has a best distance on the grass road).
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

class GameController;
class Player;

class FirstRunHint : public engine::Component {
public:
    // Scene-set values.
    engine::ObjectRef<> hint;       // the hand and the ring over the jump button
    engine::ObjectRef<> jumpButton; // the HUD's jump button, which the hint sits on
    float holdAtX = 0;          // runner x where the run stands still, a jump short of the obstacle
    float slowDistance = 2;     // units before holdAtX over which the run slows down
    float slowestScale = 0.15f; // time scale just before the hold

    enum class Stage { Off, Approaching, Slowing, Holding, Done };

    void OnStart() override;
    void OnUpdate() override;

    Stage CurrentStage() const { return stage_; }

private:
    void PlaceOnJumpButton();
    void SetScale(float scale);
    void Finish(bool learned);

    engine::ObjectRef<GameController> controller_;
    engine::ObjectRef<Player> player_;
    Stage stage_ = Stage::Off;
    float setScale_ = 1; // the time scale this hint last set, to tell a pause menu's apart
};

} // namespace game
