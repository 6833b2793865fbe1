#pragma once
// Reading JSON text from data files. Every way the text can be wrong (bad syntax, a number too
// large for any field) comes back as a message, never as an exception.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// False with "not valid JSON (...)" in *problem when the text is not one JSON value.
bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string* problem);

} // namespace engine
