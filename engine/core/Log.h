#pragma once
// The debug log: fixed lines for developers, never shown to the player. Lines go to
// standard error and, when a file is set, to that file too.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    static void Debug(std::string_view line);
    // Also append every line to this file (empty: no file).
    static void SetFile(const std::string& path);
    // Tests capture the lines instead of printing them.
    static void StartCapture();
    static std::vector<std::string> StopCapture();
    static const std::vector<std::string>& Captured();
    static void SetQuiet(bool quiet);
};

} // namespace engine
