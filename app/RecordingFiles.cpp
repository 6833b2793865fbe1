/*
 * Moves run recordings between disk and memory and judges them in words. Failures to read or write
 * leave one line in the caller's error string, while the two comparing functions return their
 * finding as text, where an empty string means no objection. Encoding and decoding are left to the
 * game's recording code, so this code deals only with bytes, sizes and messages.
 */
#include "app/RecordingFiles.h"

#include "engine/core/SceneManager.h"
#include "game/run/RunContentVersion.h"
#include "game/run/RunRecorder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {
// Far beyond a day's run; a bigger file is not a recording and is not read into memory.
constexpr std::streamoff kLargestRecording = 16 << 20;

std::string Hex(std::uint64_t v) {
    char text[19];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}
} // namespace

std::optional<game::RunRecording> ReadRecordingFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read the recording " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // The size comes from seeking to the end. A failed tellg gives -1, which must be refused
    // before the cast to size_t turns it into a huge allocation. An empty file passes and is left
    // to the decoder.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kLargestRecording) {
        *error = "the recording " + path + " is not a run recording (too large)";
        return std::nullopt;
    }
    in.seekg(0);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), size);
    if (!in) {
        *error = "cannot read the recording " + path;
        return std::nullopt;
    }
    std::string why;
    auto recording = game::DecodeRunRecording(bytes, &why);
    if (!recording) *error = "the recording " + path + " is refused: " + why;
    return recording;
}

bool WriteRecordingFile(const std::string& path, const game::RunRecording& recording,
                        std::string* error) {
    const std::string bytes = game::EncodeRunRecording(recording);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the test comes after it: one check then covers a
    // failed open, write or flush. The old contents are already gone by then, because opening
    // truncates.
    out.close();
    if (!out) {
        *error = "cannot write the recording " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

std::string WhyRecordingCannotPlay(const game::RunRecording& r, bool otherContent) {
    if (r.physicsVersion != game::kRunPhysicsVersion)
        return "recorded with physics version " + std::to_string(r.physicsVersion) +
               ", this build has physics version " + std::to_string(game::kRunPhysicsVersion);
    // The scene is looked up before its content version is worked out, so an unknown scene gets
    // its own message. Only the content check below is waived by otherContent.
    if (engine::SceneManager::BuildIndexOf(r.scene) < 0)
        return "recorded in the scene \"" + r.scene + "\", which this build does not have";
    const std::uint64_t content = game::RunContentVersion(r.scene);
    if (r.contentVersion != content && !otherContent)
        return "recorded on other content of " + r.scene + " (content version " +
               Hex(r.contentVersion) + ", this build has " + Hex(content) + ")";
    return "";
}

std::string WhereRunsPart(const game::RunRecording& recorded, const game::RunRecording& played) {
    const std::size_t common = std::min(recorded.checkpoints.size(), played.checkpoints.size());
    // Checkpoint i stands for step (i + 1) * kRunCheckpointSteps. If index 2 is the first to
    // differ, the runs agreed after 2 intervals and part by the third.
    for (std::size_t i = 0; i < common; ++i)
        if (recorded.checkpoints[i] != played.checkpoints[i])
            return "the runs part by step " + std::to_string((i + 1) * game::kRunCheckpointSteps) +
                   " (after step " + std::to_string(i * game::kRunCheckpointSteps) +
                   " they agreed)";
    // The shared checkpoints all agree here, so a difference in final state or length arose after
    // the last of them.
    if (recorded.stateHash != played.stateHash || recorded.steps != played.steps)
        return "the runs part after step " + std::to_string(common * game::kRunCheckpointSteps);
    return "";
}
