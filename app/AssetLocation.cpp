/*
 * Picks the asset folder by looking for build.json beside the program, then under the share
 * folder, and falls back to the built-in path untested.
 */
#include "app/AssetLocation.h"

#include <SDL.h>
#include <filesystem>
#include <system_error>

namespace {
bool HoldsAssets(const std::filesystem::path& folder) {
    // With ec passed, a folder that cannot be read counts as no match instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "build.json", ec);
}
} // namespace

std::string FindAssetRoot(const std::string& programFolder, const std::string& builtIn) {
    if (!programFolder.empty()) {
        const std::filesystem::path here(programFolder);
        for (const auto& candidate :
             {here / "assets", here / ".." / "share" / "games" / "sprintway"})
            if (HoldsAssets(candidate)) return candidate.lexically_normal().string();
    }
    return builtIn;
}

std::string ProgramFolder() {
    char* folder = SDL_GetBasePath();
    if (!folder) return "";
    std::string path = folder;
    SDL_free(folder);
    return path;
}
