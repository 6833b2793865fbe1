#include "engine/render/TextureMemory.h"

#include <SDL.h>
#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Process-wide like the textures' other marks: textures belong to their renderer, which
// forgets each one as it destroys it.
struct Ledger {
    std::unordered_map<SDL_Texture*, std::uint64_t> sizes;
    TextureBytes bytes;
};

Ledger& TheLedger() {
    static Ledger ledger;
    return ledger;
}

std::uint64_t PixelBytes(SDL_Texture* texture) {
    Uint32 format = 0;
    int width = 0, height = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, &width, &height) != 0) return 0;
    const int perPixel = SDL_ISPIXELFORMAT_FOURCC(format) ? 1 : SDL_BYTESPERPIXEL(format);
    return static_cast<std::uint64_t>(std::max(width, 0)) *
           static_cast<std::uint64_t>(std::max(height, 0)) *
           static_cast<std::uint64_t>(std::max(perPixel, 1));
}

} // namespace

void CountTexture(SDL_Texture* texture) {
    if (!texture) return;
    Ledger& ledger = TheLedger();
    // An address counted before was destroyed without being forgotten: count it afresh.
    UncountTexture(texture);
    const std::uint64_t size = PixelBytes(texture);
    ledger.sizes[texture] = size;
    ledger.bytes.live += size;
    ledger.bytes.peak = std::max(ledger.bytes.peak, ledger.bytes.live);
}

void UncountTexture(SDL_Texture* texture) {
    Ledger& ledger = TheLedger();
    auto it = ledger.sizes.find(texture);
    if (it == ledger.sizes.end()) return;
    ledger.bytes.live -= it->second;
    ledger.sizes.erase(it);
}

TextureBytes CountedTextureBytes() {
    return TheLedger().bytes;
}

} // namespace engine
