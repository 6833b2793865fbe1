#include "engine/input/KeyHandler.h"

#include "engine/core/EngineState.h"

namespace engine {

namespace {
struct KeyHandlerState {
    KeyHandler handler;
};
KeyHandler& StoredKeyHandler() {
    return EngineState<KeyHandlerState>().handler;
}
} // namespace

void SetKeyHandler(KeyHandler handler) {
    StoredKeyHandler() = std::move(handler);
}

void NotifyKey(int key, bool down) {
    // A copy, so a handler that replaces itself does not pull the rug from under its own call.
    KeyHandler handler = StoredKeyHandler();
    if (handler) handler(key, down);
}

} // namespace engine
