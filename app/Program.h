#pragma once
// The sprintway program as a function: initialise, run frames, shut down.
#include "app/CommandLine.h"

// Returns the process exit status: 0, or 2 for bad data, a missing scene or a failed press.
int RunProgram(const CommandLine& commandLine);
