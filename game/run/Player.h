#pragma once
// The runner. It runs right on its own at a constant speed, jumps while the jump button is
// held (higher the longer, up to jumpTime), falls faster than it rises, and runs at turbo
// speed while the turbo button is held and the gauge lasts; the gauge refills with distance.
// It also keeps the run HUD and counters, and handles death, respawn and save points.
// What moves the body (the jump, the extra gravity, the run and turbo speeds, the gauge) runs
// at every physics step, and a held button is measured in game time from when it came, so a
// run takes the same path at any frame rate; the HUD follows once per frame.
// Scene data, buttons and the road's components know the runner by this one component and
// its operations; each concern is a class of its own behind it: RunnerMotion, HeldJump,
// TurboGauge, RunHud, RunnerDeath and RunnerRespawn. The steps below call them in order.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"
#include "game/core/Roads.h"
#include "game/core/RunnerInScene.h"
#include "game/run/HeldJump.h"
#include "game/run/RunHud.h"
#include "game/run/RunnerDeath.h"
#include "game/run/RunnerMotion.h"
#include "game/run/RunnerRespawn.h"
#include "game/run/TurboGauge.h"

#include <string>

namespace engine {
class Animator;
class Collider2D;
class Rigidbody2D;
class SceneObject;
class SoundSource;
class TextLabel;
class UiImage;
} // namespace engine

namespace game {

class CameraBehaviour;
class GameController;

// What the runner finds of itself and of its scene on its first frame.
struct RunnerParts {
    engine::ObjectRef<engine::Rigidbody2D> body;
    engine::ObjectRef<engine::Animator> animator;
    engine::ObjectRef<engine::Collider2D> mainCollider;
    engine::ObjectRef<engine::Collider2D> circleCollider; // only for rolling while dying
    engine::ObjectRef<GameController> gameController;
    engine::ObjectRef<CameraBehaviour> cameraBehaviour;
};

class Player : public RunnerInScene {
public:
    // Scene-set tuning.
    float velocityX = 5;             // normal run speed, units/s
    float velocityY = 8;             // upward speed held during a jump, units/s
    float jumpTime = 0.3f;           // longest a held button keeps the jump rising, s
    engine::ObjectRef<> groundCheck; // ground probe point, a child of the runner
    float groundCheckRadius = 0.1f;
    engine::LayerMask whatIsGround{1u << 1};
    float turboVelocity = 6;
    float turboCollectDistance = 5;
    float turboCollectUnit = 0.05f;
    float fallMultiplier = 2.2f;
    float lowJumpMultiplier = 2;
    engine::ObjectRef<engine::UiImage> turboIndicator;

    // Scene-set HUD.
    engine::ObjectRef<engine::TextLabel> hudDistance;
    engine::ObjectRef<engine::TextLabel> hudDistanceBest;
    engine::ObjectRef<engine::TextLabel> hudCoin;
    engine::ObjectRef<engine::TextLabel> hudHeart;
    Roads currentRoad = GrassRoad;

    // Read by obstacles, traps and ninjas.
    bool inDieMode = false;
    engine::Vec3 savePoint;
    engine::ObjectRef<engine::SoundSource> deathsound;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    // Controls: the on-screen buttons' press and release.
    void JumpButtonDown();
    void JumpButtonUp();
    void TurboButtonDown();
    void TurboButtonUp();
    void setVelocityInXDir(float vX) { motion.velocityInXDir = vX; }
    // Vanishing trap: freezes the runner with its main collider off.
    void setPlayerStop(bool inStop);
    // Finish line: freezes the runner with its main collider on.
    void FinishStop();

    // HUD and counters.
    void UpdateHUDDistance();
    void UpdateHUDCoins();
    void UpdateHUDHeart();
    std::string CoinCounter();
    int GetCoinCounter() const { return hud.coinCounter; }
    int GetDistanceCounter() const { return hud.distanceCounter; }

    // Death, respawn and save points.
    void Die();
    void DisappearDie();
    void SetRespawnPoint(engine::Vec3 position);
    void RespawnPlayer() override;
    void ResetAllNinjaPositions();

    // Read-only views of the run state (HUD tests, benchmarks, the level validator).
    float Turbo() const { return turboGauge.turbo; }
    bool TurboShowing() const {
        return turboGauge.isTurboOn && turboGauge.turbo > 0 && !motion.inStopMode && !inDieMode;
    }
    bool OnGround() const { return motion.onGround; }
    bool JumpButtonHeld() const { return jump.isJumpButtonDown; }
    bool InStopMode() const { return motion.inStopMode; }
    float StartPos() const { return motion.startPos; }
    float VelocityInXDir() const { return motion.velocityInXDir; }
    engine::Collider2D* MainCollider() const;
    engine::Collider2D* CircleCollider() const;

private:
    friend class RunnerMotion;
    friend class HeldJump;
    friend class TurboGauge;
    friend class RunHud;
    friend class RunnerDeath;
    friend class RunnerRespawn;

    RunnerParts parts;
    RunnerMotion motion{*this};
    HeldJump jump{*this};
    TurboGauge turboGauge{*this};
    RunHud hud{*this};
    RunnerDeath death{*this};
    RunnerRespawn respawn{*this};
};

} // namespace game
