#include "engine/core/Assets.h"

#include "engine/core/AssetFileCheck.h"
#include "engine/core/EngineState.h"

#include <SDL.h>

namespace engine {
namespace {
struct AssetRootState {
    std::string root = SPRINTWAY_ASSET_DIR;
};
std::string& Root() {
    return EngineState<AssetRootState>().root;
}

// Asset names come from scene data, so they must not reach outside the asset folder.
bool IsSafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}
// The largest asset the game reads whole (music loops are about a megabyte).
constexpr Sint64 kMaxAssetBytes = 64 * 1024 * 1024;
} // namespace

void SetAssetRoot(std::string root) {
    Root() = std::move(root);
}
const std::string& AssetRoot() {
    return Root();
}

std::string AssetPath(const std::string& relative) {
    return Root() + "/" + relative;
}

std::optional<std::string> ReadAsset(const std::string& relative) {
    if (!IsSafeRelative(relative)) return std::nullopt;
    if (CheckAssetFile(Root(), AssetPath(relative)) == AssetFileKind::Refused) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromFile(AssetPath(relative).c_str(), "rb");
    if (!rw) return std::nullopt;
    // A folder opens too and claims an endless size: anything past the limit is no asset.
    const Sint64 size = SDL_RWsize(rw);
    if (size > kMaxAssetBytes) {
        SDL_RWclose(rw);
        return std::nullopt;
    }
    std::string data;
    char buffer[16384];
    std::size_t got = 0;
    while ((got = SDL_RWread(rw, buffer, 1, sizeof buffer)) > 0) {
        data.append(buffer, got);
        if (data.size() > static_cast<std::size_t>(kMaxAssetBytes)) {
            SDL_RWclose(rw);
            return std::nullopt;
        }
    }
    SDL_RWclose(rw);
    if (size > 0 && data.size() != static_cast<std::size_t>(size)) return std::nullopt;
    return data;
}

} // namespace engine
