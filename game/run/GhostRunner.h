#pragma once
// The ghost of the best run: a translucent runner behind the player's, where the stored best
// run of this level or road had its runner at the same moment (the same number of physics
// steps into the run, drawn between two steps as the runner is). It has no body and no
// collider, so it touches nothing and changes nothing of the run; it is only drawn, from the
// poses kept with the best run. Hidden while the settings switch says so, while the best
// run's runner was dead, and once the best run is over.
//
// It sits in every scene (the game's template) and shows only where there is a runner and a
// stored best run of this scene's content to show.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/run/GhostRun.h"

#include <optional>

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

namespace game {

class GhostRunner : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    // The best run it shows (nothing: none stored, or of other content). For tests.
    const GhostRun* Shown() const { return ghost_ ? &*ghost_ : nullptr; }
    // Whether it is drawn this frame.
    bool Drawn() const;

private:
    // Once the run has taken its first step: by then the run before it (a restart of this
    // scene) has ended and been kept, so its ghost is what is shown now.
    void LoadBestRun();
    void Place(std::optional<engine::Vec2> position);

    bool loaded_ = false;
    std::optional<GhostRun> ghost_;
    engine::ObjectRef<engine::SpriteRenderer> sprite_;
    engine::ObjectRef<engine::Animator> animator_;
    float lastY_ = 0;
};

} // namespace game
