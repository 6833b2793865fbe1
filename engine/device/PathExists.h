#pragma once
// Whether anything (a file, a folder, even a broken link) has this name; never throws.
#include <filesystem>
#include <string>
#include <system_error>

namespace engine {

inline bool PathExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

} // namespace engine
