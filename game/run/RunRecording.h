#pragma once
// A recorded run as bytes: the scene, the versions it was played with, the store's numbers
// at its start, and which buttons changed before which physics step. A run's path follows
// from these alone, so a recording is a few hundred bytes a minute and fits any store key.
//
// Layout (little-endian): "SWRN", format version (1 byte, 2; 1 is still read: its inputs have
// three bits of kind and no assists), then the fields in the order of
// RunRecording, counts and step gaps as variable-length numbers, and an FNV-1a checksum of
// everything before it (4 bytes). Reading checks every length before it reads, so a damaged,
// cut or hostile file is refused with its reason and never read past its end.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// What a finger (or our autopilot) does to a run.
enum class RunInput : std::uint8_t {
    JumpDown,
    JumpUp,
    TurboDown,
    TurboUp,
    Pause,
    Resume,
    Continue,    // the confirm button of a continue on the game-over screen
    TutorialTap, // a tap on the tutorial's page
    // An assist that shapes how the buttons act, switched in the pause menu's settings.
    OneButtonOn,
    OneButtonOff,
    TurboSwitchOn,
    TurboSwitchOff,
};
constexpr int kRunInputKinds = 12;

// A button change: before physics step `step` of the run's scene, `tick` 64ths of a step
// after that step's start (negative: before it; only the jump's timing uses it).
struct RunInputEvent {
    std::uint32_t step = 0;
    RunInput input = RunInput::JumpDown;
    std::int16_t tick = 0;
    bool operator==(const RunInputEvent&) const = default;
};

// A stored number the run's scene found at its start (hearts, run mode, tutorial marks...).
struct RunSetting {
    std::string key;
    int value = 0;
    bool operator==(const RunSetting&) const = default;
};

// The state hash's low half is kept after every this many steps, so two runs that part can
// be told apart to within a second.
constexpr std::uint32_t kRunCheckpointSteps = 50;

struct RunRecording {
    std::uint32_t physicsVersion = 0;
    std::uint64_t contentVersion = 0;
    std::string scene;
    std::vector<RunSetting> settings;
    std::uint32_t steps = 0; // physics steps the run lasted
    std::uint64_t stateHash = 0;
    std::vector<std::uint32_t> checkpoints; // one per kRunCheckpointSteps steps
    std::vector<RunInputEvent> inputs;      // in the order they came, steps never falling
    bool operator==(const RunRecording&) const = default;
};

// Limits a reader holds a recording to: a real run stays far inside them.
constexpr std::size_t kRunSceneNameMax = 64;
constexpr std::size_t kRunSettingsMax = 128;
constexpr std::uint32_t kRunStepsMax = 50u * 60 * 60 * 24; // a day of play
constexpr std::size_t kRunInputsMax = 1u << 20;

std::string EncodeRunRecording(const RunRecording& recording);
// The bytes of a recording up to its checksum, with the checksum added as the writer adds it
// (a fuzzer seals what it makes, so it reaches what the checksum guards).
std::string SealRunRecording(std::string body);
// The recording, or nothing with one line in *error saying what is wrong with the bytes.
std::optional<RunRecording> DecodeRunRecording(std::string_view bytes, std::string* error);

} // namespace game
