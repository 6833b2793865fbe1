/*
 * Gives game code the advertising client that the engine supplies.
 */
#include "engine/ads/AdClient.h"

#include "engine/core/Engine.h"

namespace engine {

AdClient& Ads() {
    return Engine::Get().Ads();
}

} // namespace engine
