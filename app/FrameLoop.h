#pragma once
// Runs the program's frames until it quits or has run the frames it was asked for. On a
// desktop that is a plain loop; in a browser the page calls one frame at a time from its own
// animation loop, and the call never returns (the page lives on after it).
#include "app/CommandLine.h"
#include "app/FrameStats.h"
#include "engine/core/Engine.h"

void RunFrameLoop(engine::Engine& engine, const CommandLine& cl, FrameStats& stats);
