/*
 * Sends a line to up to three places: the capture list, standard error and a file. Debug and
 * Notice share one writer, and only Debug obeys the console switch. The switches, list and open
 * file belong to the engine-wide state, so each engine starts with fresh ones.
 */
#include "engine/core/Log.h"

#include "engine/core/EngineState.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {
namespace {
struct LogState {
    std::ofstream file;
    bool capturing = false;
    bool quiet = false;
#ifdef NDEBUG
    bool console = false;
#else
    bool console = true;
#endif
    std::vector<std::string> captured;
};
LogState& State() {
    return EngineState<LogState>();
}
} // namespace

namespace {
void Write(std::string_view line, bool toConsole) {
    auto& s = State();
    if (s.capturing) s.captured.emplace_back(line);
    // Quiet silences even Notice here, but the capture list and the file still get the line.
    if (toConsole && !s.quiet) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file.is_open()) {
        s.file << line << '\n';
        s.file.flush();
    }
}
} // namespace

void Log::Debug(std::string_view line) {
    Write(line, State().console);
}

void Log::Notice(std::string_view line) {
    Write(line, true);
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    // Opening a stream that already has a file fails, so the old one is closed first.
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

void Log::StartCapture() {
    State().capturing = true;
    State().captured.clear();
}

std::vector<std::string> Log::StopCapture() {
    State().capturing = false;
    return std::move(State().captured);
}

const std::vector<std::string>& Log::Captured() {
    return State().captured;
}

void Log::SetConsole(bool console) {
    State().console = console;
}

void Log::SetQuiet(bool quiet) {
    State().quiet = quiet;
}

} // namespace engine
