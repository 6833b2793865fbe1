#include "game/core/GameController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/PrefStore.h"
#include "game/core/AssistSettings.h"
#include "game/core/LevelTries.h"
#include "game/core/RunnerInScene.h"
#include "game/core/SoundEffects.h"
#include "game/core/StoreKeys.h"
#include "game/i18n/DeviceLanguage.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <variant>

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
    // The sum is taken in 64 bits because 2147483000 + 4000 would overflow 32; here it becomes
    // 2147483647. There is no lower clamp, as callers pass positive amounts.
    const int64_t sum = static_cast<int64_t>(value) + amount;
    return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

// The graduation's ten are the only hearts ever owed; a larger count is a damaged store.
constexpr int kMostHealthsOwed = 10;

// Each road category's place in a per-road part of the record (its flags or its bests);
// null for a number that names no road.
template <class PerRoad> auto ForRoad(PerRoad& values, Roads road) -> decltype(&values.grass) {
    // The returned pointer follows the constness of the argument, so const getters and setters
    // share this switch. A new road needs a case here, or it falls through to null.
    switch (road) {
    case GrassRoad:
        return &values.grass;
    case StoneRoad:
        return &values.stone;
    case DesertRoad:
        return &values.desert;
    case IcedRoad:
        return &values.iced;
    case AsphaltRoad:
        return &values.asphalt;
    }
    return nullptr;
}

// One row per stored key of the record, in the order the store reads and writes them:
// load and save both walk this table. Numbers are stored as they are, flags as 1 or 0.
using RecordSlot = std::variant<int32_t*, bool*>;
struct StoredField {
    SavedParameters key;
    RecordSlot (*slot)(PlayerAssets&);
};
template <Roads road> RecordSlot RoadOnSlot(PlayerAssets& p) {
    return ForRoad(p.isRoadOn, road);
}
template <Roads road> RecordSlot RoadRecordSlot(PlayerAssets& p) {
    return ForRoad(p.record, road);
}
constexpr StoredField kStoredFields[] = {
    {Coins, [](PlayerAssets& p) -> RecordSlot { return &p.coins; }},
    {Healths, [](PlayerAssets& p) -> RecordSlot { return &p.healths; }},
    {AsphaltRoadState, RoadOnSlot<AsphaltRoad>},
    {DesertRoadState, RoadOnSlot<DesertRoad>},
    {GrassRoadState, RoadOnSlot<GrassRoad>},
    {IcedRoadState, RoadOnSlot<IcedRoad>},
    {StoneRoadState, RoadOnSlot<StoneRoad>},
    {AsphaltRoadRecord, RoadRecordSlot<AsphaltRoad>},
    {DesertRoadRecord, RoadRecordSlot<DesertRoad>},
    {GrassRoadRecord, RoadRecordSlot<GrassRoad>},
    {IcedRoadRecord, RoadRecordSlot<IcedRoad>},
    {StoneRoadRecord, RoadRecordSlot<StoneRoad>},
    {AudioState, [](PlayerAssets& p) -> RecordSlot { return &p.audioIsOn; }},
    {SoundState, [](PlayerAssets& p) -> RecordSlot { return &p.soundsAreOn; }},
    {Language, [](PlayerAssets& p) -> RecordSlot { return &p.language; }},
    {FirstRunHintShown, [](PlayerAssets& p) -> RecordSlot { return &p.firstRunHintShown; }},
};
static_assert(std::size(kStoredFields) == NumberOfSavedParameters - 1,
              "every key but the first-run marker is a field of the record");

} // namespace

GameController::GameController()
    : saveParameterNames{
          keys::kInitialisedId.name,     keys::kNumberOfCoins.name,    keys::kNumberOfHealths.name,
          keys::kGrassRoadState.name,    keys::kStoneRoadState.name,   keys::kDesertRoadState.name,
          keys::kIcedRoadState.name,     keys::kAsphaltRoadState.name, keys::kGrassRoadRecord.name,
          keys::kStoneRoadRecord.name,   keys::kDesertRoadRecord.name, keys::kIcedRoadRecord.name,
          keys::kAsphaltRoadRecord.name, keys::kAudioState.name,       keys::kSoundState.name,
          keys::kLanguage.name,          keys::kFirstRunHint.name} {}

void GameController::OnCreate() {
    InitPlayerSaveParameters();
    GiveOwedHealth();
    practiceRun = PracticeSwitchOn() && GetRoadType() == kLevelRun &&
                  GetScene().FindComponent<RunnerInScene>(true) != nullptr;
    // A run starts in play at the speed the player chose; menus keep real time. A scale of 0
    // carried into a menu stays, as it always has.
    if (GetScene().FindComponent<RunnerInScene>(true))
        engine::Time::SetTimeScale(PlayingTimeScale());
    else if (engine::Time::TimeScale() > 0)
        engine::Time::SetTimeScale(1);
}

float GameController::PlayingTimeScale() {
    return Assists().RunTimeScale();
}

void GameController::OnStart() {
    playerObject = GetScene().FindComponent<RunnerInScene>(true);
    engine::Log::Debug("RoadType =" + std::to_string(GetRoadType()));
}

// The temporary belongs to no scene. Its constructor supplies the key names, and its record is
// dropped on return, so only the store changes.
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
        // A first start speaks the device's language when the game has it.
        playerParameters.language = i18n::LanguageOfThisDevice();
        SavePlayerParameters();
        // The marker goes last: a record without it is treated as never initialised.
        prefs.SetInt(saveParameterNames[Initilize], playerInitialisedIdentifier);
    }
    GetSavedPlayerParameters();
}

void GameController::GetSavedPlayerParameters() {
    auto& prefs = engine::Prefs();
    for (const StoredField& field : kStoredFields) {
        const int stored = prefs.GetInt(saveParameterNames[field.key]);
        RecordSlot slot = field.slot(playerParameters);
        // A coin value of 4000 loads unchanged, while a stored 2 for AudioState loads as false.
        if (auto* number = std::get_if<int32_t*>(&slot))
            **number = stored;
        else
            *std::get<bool*>(slot) = AsFlag(stored);
    }
}

// Writes all fields from memory, even if one changed. A value that another component put in the
// store under one of these keys since the load is replaced by the copy held here.
void GameController::SavePlayerParameters() {
    auto& prefs = engine::Prefs();
    for (const StoredField& field : kStoredFields) {
        RecordSlot slot = field.slot(playerParameters);
        const int value = std::holds_alternative<int32_t*>(slot) ? *std::get<int32_t*>(slot)
                                                                 : AsStored(*std::get<bool*>(slot));
        prefs.SetInt(saveParameterNames[field.key], value);
    }
}

void GameController::PlayerAddCoins(int coins) {
    // A practice run pays nothing: neither its coins nor a reward.
    if (coins <= 0 || practiceRun) return;
    playerParameters.coins = SaturatingAdd(playerParameters.coins, coins);
    SavePlayerParameters();
}

void GameController::PlayerAddHealth(int health) {
    if (health <= 0) return;
    // A negative count loaded from the store is lifted by the same addition: -3 plus 3 gives 0.
    playerParameters.healths = SaturatingAdd(playerParameters.healths, health);
    SavePlayerParameters();
}

void GameController::PlayerOweHealth(int health) {
    if (health <= 0) return;
    auto& prefs = engine::Prefs();
    const int owed = std::clamp(prefs.GetInt(keys::kHealthsOwed.name), 0, kMostHealthsOwed);
    prefs.SetInt(keys::kHealthsOwed.name, std::min(kMostHealthsOwed, owed + health));
}

void GameController::PlayerAddOwedHealth(int health) {
    if (health <= 0) return;
    auto& prefs = engine::Prefs();
    const int owed = std::clamp(prefs.GetInt(keys::kHealthsOwed.name), 0, kMostHealthsOwed);
    PlayerAddHealth(health);
    // Given and struck off in the same frame, so the store keeps both or neither.
    if (owed > health)
        prefs.SetInt(keys::kHealthsOwed.name, owed - health);
    else
        prefs.DeleteKey(keys::kHealthsOwed.name);
}

void GameController::GiveOwedHealth() {
    auto& prefs = engine::Prefs();
    if (!prefs.HasKey(keys::kHealthsOwed.name)) return;
    const int owed = std::clamp(prefs.GetInt(keys::kHealthsOwed.name), 0, kMostHealthsOwed);
    if (owed > 0) {
        // The game stopped while it was giving them (killed, or the scene left).
        engine::Log::Debug("Hearts owed from an interrupted graduation: " + std::to_string(owed) +
                           " given");
        PlayerAddHealth(owed);
    }
    prefs.DeleteKey(keys::kHealthsOwed.name);
}

// The result tells the caller whether a heart was spent: 1 becomes 0 and returns true, while 0
// stays 0 and returns false.
bool GameController::PlayerDecreaseHealth() {
    const bool taken = playerParameters.healths > 0;
    if (taken) playerParameters.healths -= 1;
    SavePlayerParameters();
    return taken;
}

// A price equal to the balance is accepted, so 4000 from 4000 leaves 0. A refusal changes neither
// memory nor store.
bool GameController::PlayerDecreaseCoins(int value) {
    // A negative price would pay the player; it is refused like one that is too high.
    if (value < 0 || playerParameters.coins < value) return false;
    playerParameters.coins -= value;
    SavePlayerParameters();
    return true;
}

// A number that names no road reads as closed.
bool GameController::GetIsRoadAvailable(Roads road) const {
    const bool* open = ForRoad(playerParameters.isRoadOn, road);
    return open && *open;
}

void GameController::SetRoadAvailable(Roads road, bool state) {
    if (bool* open = ForRoad(playerParameters.isRoadOn, road)) *open = state;
    SavePlayerParameters();
}

int GameController::GetRoadBest(Roads road) const {
    if (road == StoneRoad) return 0; // kept in the store, but no run shows it
    const int32_t* best = ForRoad(playerParameters.record, road);
    return best ? *best : 0;
}

void GameController::SetRoadBest(Roads road, int best) {
    // The stone road's best is kept in the store but never set by a run. A level run is on
    // the stone road and passes its shown best (0) on every frame, and a road run asks again
    // each frame it stays ahead: only a best that changes is worth writing the record for.
    int32_t* kept = road != StoneRoad ? ForRoad(playerParameters.record, road) : nullptr;
    if (!kept || *kept == best) return;
    *kept = best;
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

void GameController::SetFirstRunHintShown() {
    playerParameters.firstRunHintShown = true;
    SavePlayerParameters();
}

void GameController::LoadScene(const std::string& sceneName) {
    engine::SceneManager::LoadScene(sceneName);
}

void GameController::LoadScene(int buildIndex) {
    engine::SceneManager::LoadScene(buildIndex);
}

void GameController::LoadMainMenu() {
    // A pause leaves the scale at 0, and the next scene would inherit it.
    engine::Time::SetTimeScale(1);
    LoadScene(mainMenuName);
}

void GameController::LoadScreenExample() {
    StartSequence(LoadingScreen());
}

engine::Sequence GameController::LoadingScreen() {
    if (engine::SceneObject* object = ldScreen.Get()) object->SetActive(true);
    co_return;
}

void GameController::RestartCurrentLevel() {
    StartSequence(RestartScene());
}

engine::Sequence GameController::RestartScene() {
    co_await engine::WaitSeconds{2};
    // The name is read after the wait, so the scene active at that moment is the one reloaded.
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

void GameController::ContinueToPlay() {
    if (playerObject) playerObject->RespawnPlayer();
    PlaySoundEffect(GetScene(), SoundEffect::Continue);
    engine::Time::SetTimeScale(PlayingTimeScale());
}

// At scale 0, sequences waiting in game time hold until something sets the scale back to 1.
void GameController::PauseGame() {
    engine::Time::SetTimeScale(0);
}

void GameController::ResumeGame() {
    engine::Time::SetTimeScale(PlayingTimeScale());
}

void GameController::QuitApplication() {
    engine::Engine::Get().RequestQuit();
}

void GameController::SetRoadType(int i) {
    engine::Prefs().SetInt(keys::kRoadType.name, i);
}

int GameController::GetRoadType() const {
    return engine::Prefs().GetInt(keys::kRoadType.name);
}

void GameController::ProbQuitSet(int i) {
    engine::Prefs().SetInt(keys::kProbQuit.name, i);
}

bool GameController::ProbQuitCheck() const {
    return engine::Prefs().GetInt(keys::kProbQuit.name) == 1;
}

SPRINTWAY_COMPONENT(GameController) {
    using G = GameController;
    // LoadScene is overloaded, so the casts pick one version each, and the two need different
    // operation names.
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
