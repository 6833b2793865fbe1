#pragma once
// Where the program finds its assets when no --assets flag names them: next to itself (a
// folder copied about as a whole), under the prefix it was installed to (/usr/games/sprintway
// reads /usr/share/games/sprintway), or else the source tree it was built from.
#include <string>

// programFolder: the folder of the running program, with a trailing slash (SDL_GetBasePath),
// or "" when unknown. builtIn: the asset folder the build was made with. The first candidate
// that holds build.json wins; when none does, builtIn, so the error names the usual place.
std::string FindAssetRoot(const std::string& programFolder, const std::string& builtIn);

// SDL's folder of the running program, or "".
std::string ProgramFolder();
