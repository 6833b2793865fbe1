#pragma once
// Bytes kept where only text fits (a text key of the preference store, which a browser build
// copies into JSON): standard base64 with padding. Reading refuses anything else, so damaged
// text is noticed here instead of being handed on as other bytes.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string EncodeBase64(std::string_view bytes);
// The bytes, or nothing when the text is not whole, padded base64.
std::optional<std::string> DecodeBase64(std::string_view text);

} // namespace engine
