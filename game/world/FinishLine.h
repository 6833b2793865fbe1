#pragma once
// The end of a level. The runner entering it runs the level-complete sequence: the next level
// is unlocked on a first pass with its coin reward, the party camera takes over, the music
// gives way to the victory sound, the runner stops, the finish panel shows the reward and the
// coins gathered, the next start is made free, and the way onward appears.
// Keys: levelAT (level buttons unlocked), isPassed (a new level waits for its unlock
// animation) and Ticket (the next level start costs no heart).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"

#include <cstdint>

namespace engine {
class SceneObject;
class SoundSource;
class TextLabel;
} // namespace engine

namespace game {

class GameController;
class Player;

class FinishLine : public engine::Component {
public:
    engine::ObjectRef<Player> player;
    engine::ObjectRef<> leftcocteyl;
    engine::ObjectRef<> rightcocteyl;
    engine::ObjectRef<GameController> controller;
    int32_t rewardCoin = 0;
    int32_t currentLevel = 0;
    engine::ObjectRef<> finishCanvas;
    engine::ObjectRef<engine::TextLabel> textReward;
    engine::ObjectRef<engine::TextLabel> textGather;
    engine::ObjectRef<> mainCamera;
    engine::ObjectRef<> partyCamera;
    engine::ObjectRef<> karo;
    float timeToShot = 1.0f;
    engine::Vec3 pos1;
    engine::ObjectRef<engine::SoundSource> victorySound;
    engine::ObjectRef<> passage;

    void OnStart() override;
    void OnTriggerEnter(engine::Collider2D& other) override;

    void Pass();
    engine::Sequence LevelPassed();
    void Done();

    // Coins paid for passing the level with this build index for the first time: the sum of
    // 50 per level up to 12, 100 per level from 13 to 20 and 150 per level from 21 on.
    static int32_t LevelReward(int32_t level);

private:
    void ShowGatheredWithoutTheReward(Player& runner);
    bool Practising() const;

    bool sequenceStarted_ = false; // once per scene load, so a reward is never zeroed unpaid
    // Paid into the record with the unlock, long before the panel shows it.
    int32_t rewardPaid_ = 0;
};

} // namespace game
