#include "game/core/GameController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/PrefStore.h"
#include "game/run/Player.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

namespace {

int AsStored(bool flag) {
    return flag ? 1 : 0;
}
// Only an exact 1 counts as on, so a damaged or foreign value reads as off.
bool AsFlag(int stored) {
    return stored == 1;
}

// A balance that has reached the top stays there instead of wrapping round to a debt.
int32_t SaturatingAdd(int32_t value, int32_t amount) {
    const int64_t sum = static_cast<int64_t>(value) + amount;
    return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

constexpr const char* kRoadTypeKey = "RoadType";
constexpr const char* kProbQuitKey = "ProbQuit";

} // namespace

GameController::GameController()
    : saveParameterNames{
          "initialisedId",     "numberOfCoins",   "numberOfHealths",  "grassRoadState",
          "stoneRoadState",    "desertRoadState", "icedRoadState",    "asphaltRoadState",
          "grassRoadRecord",   "stoneRoadRecord", "desertRoadRecord", "icedRoadRecord",
          "asphaltRoadRecord", "audioState",      "soundState",       "language"} {}

void GameController::OnCreate() {
    InitPlayerSaveParameters();
}

void GameController::OnStart() {
    playerObject = GetScene().FindComponent<Player>(true);
    engine::Log::Debug("RoadType =" + std::to_string(GetRoadType()));
}

void GameController::WriteFirstRunDefaults() {
    GameController defaults;
    defaults.InitPlayerSaveParameters();
}

void GameController::InitPlayerSaveParameters() {
    auto& prefs = engine::Prefs();
    // Checked once: a store that would not keep the marker must not hang the scene load in
    // an endless loop of rewrites.
    if (prefs.GetInt(saveParameterNames[Initilize]) != playerInitialisedIdentifier) {
        playerParameters = PlayerAssets{};
        playerParameters.isRoadOn.grass = true;
        playerParameters.healths = 3;
        playerParameters.audioIsOn = true;
        playerParameters.soundsAreOn = true;
        playerParameters.language = 0;
        SavePlayerParameters();
        // The marker goes last: a record without it is treated as never initialised.
        prefs.SetInt(saveParameterNames[Initilize], playerInitialisedIdentifier);
    }
    GetSavedPlayerParameters();
}

void GameController::GetSavedPlayerParameters() {
    auto& prefs = engine::Prefs();
    auto read = [&](SavedParameters p) { return prefs.GetInt(saveParameterNames[p]); };
    auto& p = playerParameters;
    p.coins = read(Coins);
    p.healths = read(Healths);
    p.isRoadOn.asphalt = AsFlag(read(AsphaltRoadState));
    p.isRoadOn.desert = AsFlag(read(DesertRoadState));
    p.isRoadOn.grass = AsFlag(read(GrassRoadState));
    p.isRoadOn.iced = AsFlag(read(IcedRoadState));
    p.isRoadOn.stone = AsFlag(read(StoneRoadState));
    p.record.asphalt = read(AsphaltRoadRecord);
    p.record.desert = read(DesertRoadRecord);
    p.record.grass = read(GrassRoadRecord);
    p.record.iced = read(IcedRoadRecord);
    p.record.stone = read(StoneRoadRecord);
    p.audioIsOn = AsFlag(read(AudioState));
    p.soundsAreOn = AsFlag(read(SoundState));
    p.language = read(Language);
}

void GameController::SavePlayerParameters() {
    auto& prefs = engine::Prefs();
    auto write = [&](SavedParameters p, int value) { prefs.SetInt(saveParameterNames[p], value); };
    const auto& p = playerParameters;
    write(Coins, p.coins);
    write(Healths, p.healths);
    write(AsphaltRoadState, AsStored(p.isRoadOn.asphalt));
    write(DesertRoadState, AsStored(p.isRoadOn.desert));
    write(GrassRoadState, AsStored(p.isRoadOn.grass));
    write(IcedRoadState, AsStored(p.isRoadOn.iced));
    write(StoneRoadState, AsStored(p.isRoadOn.stone));
    write(AsphaltRoadRecord, p.record.asphalt);
    write(DesertRoadRecord, p.record.desert);
    write(GrassRoadRecord, p.record.grass);
    write(IcedRoadRecord, p.record.iced);
    write(StoneRoadRecord, p.record.stone);
    write(AudioState, AsStored(p.audioIsOn));
    write(SoundState, AsStored(p.soundsAreOn));
    write(Language, p.language);
}

void GameController::PlayerAddCoins(int coins) {
    if (coins <= 0) return;
    playerParameters.coins = SaturatingAdd(playerParameters.coins, coins);
    SavePlayerParameters();
}

void GameController::PlayerAddHealth(int health) {
    if (health <= 0) return;
    playerParameters.healths = SaturatingAdd(playerParameters.healths, health);
    SavePlayerParameters();
}

bool GameController::PlayerDecreaseHealth() {
    const bool taken = playerParameters.healths > 0;
    if (taken) playerParameters.healths -= 1;
    SavePlayerParameters();
    return taken;
}

bool GameController::PlayerDecreaseCoins(int value) {
    // A negative price would pay the player; it is refused like one that is too high.
    if (value < 0 || playerParameters.coins < value) return false;
    playerParameters.coins -= value;
    SavePlayerParameters();
    return true;
}

bool GameController::GetIsRoadAvailable(Roads road) const {
    const auto& on = playerParameters.isRoadOn;
    switch (road) {
    case GrassRoad:
        return on.grass;
    case StoneRoad:
        return on.stone;
    case DesertRoad:
        return on.desert;
    case IcedRoad:
        return on.iced;
    case AsphaltRoad:
        return on.asphalt;
    }
    return false;
}

void GameController::SetRoadAvailable(Roads road, bool state) {
    auto& on = playerParameters.isRoadOn;
    switch (road) {
    case GrassRoad:
        on.grass = state;
        break;
    case StoneRoad:
        on.stone = state;
        break;
    case DesertRoad:
        on.desert = state;
        break;
    case IcedRoad:
        on.iced = state;
        break;
    case AsphaltRoad:
        on.asphalt = state;
        break;
    }
    SavePlayerParameters();
}

int GameController::GetRoadBest(Roads road) const {
    const auto& r = playerParameters.record;
    switch (road) {
    case GrassRoad:
        return r.grass;
    case DesertRoad:
        return r.desert;
    case IcedRoad:
        return r.iced;
    case AsphaltRoad:
        return r.asphalt;
    case StoneRoad:
        break; // kept in the store, but no run shows it
    }
    return 0;
}

void GameController::SetRoadBest(Roads road, int best) {
    auto& r = playerParameters.record;
    switch (road) {
    case GrassRoad:
        r.grass = best;
        break;
    case DesertRoad:
        r.desert = best;
        break;
    case IcedRoad:
        r.iced = best;
        break;
    case AsphaltRoad:
        r.asphalt = best;
        break;
    case StoneRoad:
        break;
    }
    SavePlayerParameters();
}

void GameController::SetAudioState(bool isOn) {
    playerParameters.audioIsOn = isOn;
    SavePlayerParameters();
}

void GameController::SetSoundState(bool isOn) {
    playerParameters.soundsAreOn = isOn;
    SavePlayerParameters();
}

void GameController::SetLanguage(int lang) {
    playerParameters.language = lang;
    SavePlayerParameters();
}

void GameController::LoadScene(const std::string& sceneName) {
    engine::SceneManager::LoadScene(sceneName);
}

void GameController::LoadScene(int buildIndex) {
    engine::SceneManager::LoadScene(buildIndex);
}

void GameController::LoadMainMenu() {
    engine::Time::SetTimeScale(1);
    LoadScene(mainMenuName);
}

void GameController::LoadScreenExample() {
    StartSequence(LoadingScreen());
}

engine::Sequence GameController::LoadingScreen() {
    if (ldScreen) ldScreen->SetActive(true);
    co_return;
}

void GameController::RestartCurrentLevel() {
    StartSequence(RestartScene());
}

engine::Sequence GameController::RestartScene() {
    co_await engine::WaitSeconds{2};
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

void GameController::ContinueToPlay() {
    if (playerObject) playerObject->RespawnPlayer();
    engine::Time::SetTimeScale(1);
}

void GameController::PauseGame() {
    engine::Time::SetTimeScale(0);
}

void GameController::ResumeGame() {
    engine::Time::SetTimeScale(1);
}

void GameController::QuitApplication() {
    engine::Engine::Get().RequestQuit();
}

void GameController::SetRoadType(int i) {
    engine::Prefs().SetInt(kRoadTypeKey, i);
}

int GameController::GetRoadType() const {
    return engine::Prefs().GetInt(kRoadTypeKey);
}

void GameController::ProbQuitSet(int i) {
    engine::Prefs().SetInt(kProbQuitKey, i);
}

bool GameController::ProbQuitCheck() const {
    return engine::Prefs().GetInt(kProbQuitKey) == 1;
}

SPRINTWAY_COMPONENT(GameController) {
    using G = GameController;
    type.Field("ldScreen", &G::ldScreen)
        .Field("mainMenuName", &G::mainMenuName)
        .Operation("PlayerAddCoins", &G::PlayerAddCoins)
        .Operation("PlayerAddHealth", &G::PlayerAddHealth)
        .Operation("PlayerDecreaseHealth", &G::PlayerDecreaseHealth)
        .Operation("PlayerDecreaseCoins", &G::PlayerDecreaseCoins)
        .Operation("SetAudioState", &G::SetAudioState)
        .Operation("SetSoundState", &G::SetSoundState)
        .Operation("SetLanguage", &G::SetLanguage)
        .Operation("LoadScene", static_cast<void (G::*)(const std::string&)>(&G::LoadScene))
        .Operation("LoadSceneByIndex", static_cast<void (G::*)(int)>(&G::LoadScene))
        .Operation("LoadMainMenu", &G::LoadMainMenu)
        .Operation("LoadScreenExample", &G::LoadScreenExample)
        .Operation("RestartCurrentLevel", &G::RestartCurrentLevel)
        .Operation("ContinueToPlay", &G::ContinueToPlay)
        .Operation("PauseGame", &G::PauseGame)
        .Operation("ResumeGame", &G::ResumeGame)
        .Operation("QuitApplication", &G::QuitApplication)
        .Operation("SetRoadType", &G::SetRoadType)
        .Operation("ProbQuitSet", &G::ProbQuitSet);
}

} // namespace game
