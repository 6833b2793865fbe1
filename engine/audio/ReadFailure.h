#pragma once
// How the sound files' readers give up: the reason for the caller, and no value.
#include <optional>
#include <string>

namespace engine {

inline std::nullopt_t ReadFailure(std::string* error, const char* reason) {
    if (error) *error = reason;
    return std::nullopt;
}

} // namespace engine
