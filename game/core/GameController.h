#pragma once
// The game state of a scene: the progress record (read from the preference store when the
// scene is built, written back whole after every change) and the scene flow (loading panel,
// restart, continue, pause, quit, and the RoadType and ProbQuit keys).
// Every scene that needs it holds exactly one; other components find it by type.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/core/PlayerAssets.h"
#include "game/core/Roads.h"
#include "game/i18n/LanguageSource.h"

#include <array>
#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class RunnerInScene;

// One preference-store key per member, in this order.
enum SavedParameters : int {
    Initilize = 0,
    Coins = 1,
    Healths = 2,
    GrassRoadState = 3,
    StoneRoadState = 4,
    DesertRoadState = 5,
    IcedRoadState = 6,
    AsphaltRoadState = 7,
    GrassRoadRecord = 8,
    StoneRoadRecord = 9,
    DesertRoadRecord = 10,
    IcedRoadRecord = 11,
    AsphaltRoadRecord = 12,
    AudioState = 13,
    SoundState = 14,
    Language = 15,
    FirstRunHintShown = 16,
    NumberOfSavedParameters = 17
};

class GameController : public LanguageSource {
public:
    // Scene-set values.
    engine::ObjectRef<> ldScreen; // loading panel, inactive until a scene change starts
    std::string mainMenuName = "RoadSelect";
    // The scene's runner, found on the first frame; null in scenes without one.
    engine::ObjectRef<RunnerInScene> playerObject;

    GameController();
    void OnCreate() override;
    void OnStart() override;

    // Progress record. Operations that change it write the whole record back.
    void PlayerAddCoins(int coins);
    void PlayerAddHealth(int health);
    bool PlayerDecreaseHealth();
    // Hearts promised now and given over the coming seconds (the graduation's ten): the count
    // owed is stored at once, so a game stopped before they are all given gives the rest at
    // its next start.
    void PlayerOweHealth(int health);
    // Gives hearts that were owed and strikes them off in the same frame.
    void PlayerAddOwedHealth(int health);
    bool PlayerDecreaseCoins(int value);
    bool GetIsRoadAvailable(Roads road) const;
    void SetRoadAvailable(Roads road, bool state);
    int GetRoadBest(Roads road) const;
    // Saves only when the road's kept best changes; a lower best still replaces it.
    void SetRoadBest(Roads road, int best);
    int GetNumberOfCoins() const { return playerParameters.coins; }
    int GetNumberOfHealths() const { return playerParameters.healths; }
    int GetGrassRoadBest() const { return playerParameters.record.grass; }
    int GetDesertRoadBest() const { return playerParameters.record.desert; }
    int GetIcedRoadBest() const { return playerParameters.record.iced; }
    int GetAsphaltRoadBest() const { return playerParameters.record.asphalt; }
    bool GetAudioState() const { return playerParameters.audioIsOn; }
    void SetAudioState(bool isOn);
    bool GetSounState() const { return playerParameters.soundsAreOn; }
    void SetSoundState(bool isOn);
    int GetLanguage() const override { return playerParameters.language; }
    void SetLanguage(int lang);
    // Whether the first grass run has taught the jump (its hint is shown once).
    bool GetFirstRunHintShown() const { return playerParameters.firstRunHintShown; }
    void SetFirstRunHintShown();

    // Scene flow.
    void LoadScene(const std::string& sceneName);
    // Levels are loaded by build index (level n is build index n).
    void LoadScene(int buildIndex);
    void LoadMainMenu();
    void LoadScreenExample();
    // Shows the loading panel; callers start it on this component right before a load.
    engine::Sequence LoadingScreen();
    void RestartCurrentLevel();
    void ContinueToPlay();
    void PauseGame();
    // Back to play at the game speed the player chose (1 at full speed).
    void ResumeGame();
    // The time scale of a run in play, from the chosen game speed.
    static float PlayingTimeScale();
    void QuitApplication();
    void SetRoadType(int i);
    int GetRoadType() const;
    void ProbQuitSet(int i);
    bool ProbQuitCheck() const;
    // A level run started with the level page's practice switch on: it costs nothing, pays
    // nothing (the coins it picks up are not kept) and respawns at once on a death. Fixed
    // when the scene is built, so a switch changed mid-run changes nothing.
    bool IsPracticeRun() const { return practiceRun; }
    // The scene being played is a numbered level (one with a finish line), not a road.
    bool IsLevelRun() const { return GetRoadType() == kLevelRun; }

    static constexpr int playerInitialisedIdentifier = 2001;
    static constexpr int kLevelRun = 1; // the road type of a level run
    // Writes the first-run record (grass open, 3 hearts, music and sounds on) when the store
    // holds none yet, as the first scene of a first start would; tools that seed the store
    // before any scene (the program's --set-pref) call it so their values stand.
    static void WriteFirstRunDefaults();

private:
    void InitPlayerSaveParameters();
    void GetSavedPlayerParameters();
    void SavePlayerParameters();
    // At creation: hearts still owed from a graduation that was cut short are given at once.
    void GiveOwedHealth();
    engine::Sequence RestartScene();

    PlayerAssets playerParameters;
    bool practiceRun = false;
    std::array<std::string, NumberOfSavedParameters> saveParameterNames;
};

} // namespace game
