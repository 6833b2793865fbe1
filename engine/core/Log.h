#pragma once
// The debug log: fixed lines for developers, never shown to the player. Lines go to the
// console (standard error) in a debug build or when asked for, and to a file when one is set;
// a release build keeps a player's terminal clean.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    static void Debug(std::string_view line);
    // A line a player running the game from a terminal should see (no sound device): on the
    // console in a release build too, and in the file like every other line.
    static void Notice(std::string_view line);
    // Also append every line to this file (empty: no file). Only a regular file is taken: a
    // FIFO would hang the game in its opening or its first line, and a device takes lines
    // nowhere anyone reads. False, saying why, when it is refused or cannot be opened. A line
    // that cannot be written ends the file's log, said once on standard error.
    static bool SetFile(const std::string& path, std::string* why = nullptr);
    // Whether SetFile would take this file, asked before there is an engine to log for (the
    // file is created when missing, as SetFile would).
    static bool CanWriteFile(const std::string& path, std::string* why);
    // Tests capture the lines instead of printing them.
    static void StartCapture();
    static std::vector<std::string> StopCapture();
    static const std::vector<std::string>& Captured();
    static void SetQuiet(bool quiet);
    // Whether lines reach the console (default: in a debug build only).
    static void SetConsole(bool console);
};

} // namespace engine
