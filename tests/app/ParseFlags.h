#pragma once
// The program's flags as the tests give them: a list of words, and where to say what is wrong.
#include "app/CommandLine.h"

#include <optional>
#include <string>
#include <vector>

inline std::optional<CommandLine> ParseFlags(std::vector<std::string> args,
                                             std::string* error = nullptr) {
    std::string ignored;
    return ParseCommandLine(args, error ? error : &ignored);
}
