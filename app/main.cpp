// sprintway: the game. Reads its flags, then runs the game in a window or headless.
#include "app/CommandLine.h"
#include "app/Program.h"

#include <SDL.h>
#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto commandLine = ParseCommandLine(args, &error);
    if (!commandLine) {
        std::cerr << "sprintway: " << error << '\n';
        return 2;
    }
    return RunProgram(*commandLine);
}
