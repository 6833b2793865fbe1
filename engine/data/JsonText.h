#pragma once
// Reading JSON text from data files. Every way the text can be wrong (bad syntax, a number too
// large for any field, nesting too deep to handle safely) comes back as a message, never as an
// exception or a crash.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// False with "not valid JSON (...)" in *problem when the text is not one JSON value, and with
// "lists and objects nested more than ... deep" when it nests too deeply.
bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string* problem);

} // namespace engine
