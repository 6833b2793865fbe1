#pragma once
// A recorded run on disk (--record, --replay), and whether this build can play it.
#include "game/run/RunRecording.h"

#include <optional>
#include <string>

// The recording in the file, or nothing with one line in *error.
std::optional<game::RunRecording> ReadRecordingFile(const std::string& path, std::string* error);
bool WriteRecordingFile(const std::string& path, const game::RunRecording& recording,
                        std::string* error);
// Empty when this build plays the recording as it was played; otherwise one line naming what
// differs (the physics version, the scene's content, a scene this build lacks). With
// otherContent, a recording made on other content of its scene plays too: the kept runs check
// that a change of content leaves the run as it was, and name the step where it does not.
std::string WhyRecordingCannotPlay(const game::RunRecording& recording, bool otherContent);
// "the runs part by step S" from two plays' checkpoints, or "" when they agree throughout.
std::string WhereRunsPart(const game::RunRecording& recorded, const game::RunRecording& played);
