#include "game/world/FinishLine.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/PrefStore.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/core/SoundEffects.h"
#include "game/core/StoreKeys.h"
#include "game/run/Player.h"
#include "game/run/RunRecorder.h"
#include "game/world/Tags.h"
#include "game/world/WorldEvents.h"

#include <string>

namespace game {

namespace {
constexpr float kPanelDelay = 2.0f;
constexpr float kPassageDelay = 2.0f;

int32_t RewardOfOneLevel(int32_t level) {
    if (level <= 12) return 50;
    if (level <= 20) return 100;
    return 150;
}
} // namespace

int32_t FinishLine::LevelReward(int32_t level) {
    int32_t sum = 0;
    for (int32_t i = 1; i <= level; ++i)
        sum += RewardOfOneLevel(i);
    return sum;
}

void FinishLine::OnStart() {
    engine::Scene& scene = GetScene();
    player = scene.FindComponent<Player>(true);
    controller = scene.FindComponent<GameController>(true);

    const engine::SceneObject* mark = karo.Get();
    const engine::SceneObject* camera = mainCamera.Get();
    if (mark && camera) {
        engine::Vec3 cam = camera->GetTransform().Position();
        pos1 = {mark->GetTransform().Position().x, cam.y, cam.z};
        if (engine::SceneObject* party = partyCamera.Get()) party->GetTransform().SetPosition(pos1);
    }
    currentLevel = scene.BuildIndex();
    if (currentLevel >= 1) rewardCoin = LevelReward(currentLevel);
}

void FinishLine::OnTriggerEnter(engine::Collider2D& other) {
    if (!IsPlayer(other)) return;
    // Once per scene load: a second run of Pass would zero the reward before the first run
    // of the sequence pays it.
    if (sequenceStarted_) return;
    sequenceStarted_ = true;
    NoteRunFinished();
    StartSequence(LevelPassed());
}

void FinishLine::Pass() {
    engine::PrefStore& prefs = engine::Prefs();
    if (currentLevel >= prefs.GetInt(keys::kLevelAT.name)) {
        prefs.SetInt(keys::kLevelAT.name, currentLevel + 1);
        engine::Log::Debug("levelAT= " + std::to_string(prefs.GetInt(keys::kLevelAT.name)));
        prefs.SetInt(keys::kIsPassed.name, 1);
        // The reward joins the record in this same frame, so the store writes it in one
        // transaction with the unlock: a game killed before the panel appears keeps all three
        // or none, never an unlocked level without its coins. The player still first sees it
        // on the panel.
        if (rewardCoin > 0 && controller && rewardPaid_ == 0) {
            controller->PlayerAddCoins(rewardCoin);
            rewardPaid_ = rewardCoin;
        }
        if (engine::TextLabel* label = textReward.Get()) label->SetText(std::to_string(rewardCoin));
    } else {
        if (engine::TextLabel* label = textReward.Get()) label->SetText("-");
        rewardCoin = 0;
    }
}

bool FinishLine::Practising() const {
    return controller && controller->IsPracticeRun();
}

engine::Sequence FinishLine::LevelPassed() {
    // A practice run rehearses the level: it never passes it, pays no reward and leaves the
    // ticket as it was.
    if (Practising()) {
        rewardCoin = 0;
        if (engine::TextLabel* label = textReward.Get()) label->SetText("-");
    } else {
        Pass();
    }
    if (engine::SceneObject* object = partyCamera.Get()) object->SetActive(true);
    if (engine::SceneObject* object = mainCamera.Get()) object->SetActive(false);

    co_await engine::WaitSeconds{timeToShot};
    GetScene().Events().Publish(LevelFinished{});
    // The victory sound plays whatever the sound switch says.
    if (victorySound && SoundsAreOn(GetScene())) victorySound->Play();
    if (engine::SceneObject* object = leftcocteyl.Get()) object->SetActive(true);
    if (engine::SceneObject* object = rightcocteyl.Get()) object->SetActive(true);
    if (Player* runner = player.Get()) {
        ShowGatheredWithoutTheReward(*runner);
        runner->FinishStop();
    }

    co_await engine::WaitSeconds{kPanelDelay};
    if (engine::SceneObject* object = finishCanvas.Get()) object->SetActive(true);
    if (!Practising()) engine::Prefs().SetInt(keys::kTicket.name, 1);

    co_await engine::WaitSeconds{kPassageDelay};
    if (engine::SceneObject* object = passage.Get()) object->SetActive(true);
}

void FinishLine::ShowGatheredWithoutTheReward(Player& runner) {
    runner.CoinCounter();
    if (engine::TextLabel* label = textGather.Get())
        label->SetText(std::to_string(runner.GetCoinCounter() - rewardPaid_));
    // The HUD's coins, refreshed just now, would show the reward before the panel does.
    engine::TextLabel* hudCoin = runner.hudCoin.Get();
    const GameController* gameController = controller.Get();
    if (rewardPaid_ > 0 && hudCoin && gameController)
        hudCoin->SetText(std::to_string(gameController->GetNumberOfCoins() - rewardPaid_));
}

void FinishLine::Done() {
    if (controller) {
        controller->ProbQuitSet(1);
        controller->StartSequence(controller->LoadingScreen());
    }
    engine::SceneManager::LoadScene("RoadSelect");
}

SPRINTWAY_COMPONENT_NAMED(FinishLine, "FinishLine") {
    type.Field("leftcocteyl", &FinishLine::leftcocteyl)
        .Field("rightcocteyl", &FinishLine::rightcocteyl)
        .Field("finishCanvas", &FinishLine::finishCanvas)
        .Field("textReward", &FinishLine::textReward)
        .Field("textGather", &FinishLine::textGather)
        .Field("mainCamera", &FinishLine::mainCamera)
        .Field("partyCamera", &FinishLine::partyCamera)
        .Field("karo", &FinishLine::karo)
        .Field("timeToShot", &FinishLine::timeToShot)
        .Field("victorySound", &FinishLine::victorySound)
        .Field("passage", &FinishLine::passage)
        .Operation("Pass", &FinishLine::Pass)
        .Operation("Done", &FinishLine::Done);
}

} // namespace game
