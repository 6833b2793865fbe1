// Until a program links the user interface, the world draws alone: this stand-in yields to
// the real canvas drawing wherever that is linked.
#include "engine/ui/UiDraw.h"

namespace engine {
__attribute__((weak)) void DrawCanvases(SDL_Renderer*, Scene&, Vec2) {}
} // namespace engine
