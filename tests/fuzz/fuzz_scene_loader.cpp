// Arbitrary bytes into the scene loader, with every game component registered, so that any
// field reader can be reached.
#include "engine/data/SceneLoader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto result = engine::BuildSceneFromText(text, "fuzz.json", "Fuzz", 0);
    // Either a scene or a message, never both and never neither.
    if ((result.scene == nullptr) == result.error.empty()) __builtin_trap();
    return 0;
}
