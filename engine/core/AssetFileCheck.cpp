#include "engine/core/AssetFileCheck.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace engine {
namespace {

std::string RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

} // namespace

AssetFileKind CheckAssetFile(const std::string& root, const std::string& path) {
    struct stat info {};
    // stat follows links, so a link to a pipe is told as a pipe, and a dangling link as nothing.
    if (stat(path.c_str(), &info) != 0) {
        struct stat link {};
        return lstat(path.c_str(), &link) == 0 ? AssetFileKind::Refused : AssetFileKind::NotThere;
    }
    if (!S_ISREG(info.st_mode)) return AssetFileKind::Refused;
    const std::string realRoot = RealPath(root);
    const std::string realFile = RealPath(path);
    if (realRoot.empty() || realFile.empty()) return AssetFileKind::Refused;
    const bool inside = realFile.size() > realRoot.size() &&
                        realFile.compare(0, realRoot.size(), realRoot) == 0 &&
                        (realRoot.back() == '/' || realFile[realRoot.size()] == '/');
    return inside ? AssetFileKind::Inside : AssetFileKind::Refused;
}

} // namespace engine
