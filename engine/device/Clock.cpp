/*
 * Forwards to the clock the engine holds, asking for it on each call.
 */
#include "engine/device/Clock.h"

#include "engine/core/Engine.h"

namespace engine {

WallTime Now() {
    return Engine::Get().GetClock().Now();
}

} // namespace engine
