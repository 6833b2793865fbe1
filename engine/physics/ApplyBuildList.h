#pragma once
// Makes a read build list the running game's: the scene manager's build list, the layer names
// and the physics' collision matrix. Here rather than beside the reading, which knows nothing of
// physics.
#include "engine/data/BuildList.h"

namespace engine {

void ApplyBuildList(const BuildList& list);

} // namespace engine
